/*
 * Prices facility upgrades as a growing series and remembers the results. GetUpgradeCost adds up
 * the levels asked for, starting from GetBaseCost, which keeps one running price and climbs from
 * it instead of starting over. The caches are mutable, so const calls change them, and
 * ResetUpgradeLevel empties them all.
 */
#include "economy/facilities/FacilityData.h"

#include "economy/Neighbours.h"

namespace plink {

namespace {

std::size_t CacheSlot(int levels) {
    if (!UserAccountManager::HasInstance() || !economy::Account().m_UseNewFacilityCacheCode)
        return 0;
    return levels == 10 ? 1 : levels == 100 ? 2 : 0;
}

} // namespace

PlinkNumber FacilityData::GetUpgradeCost(int currLevel, int levelMultiplier) const {
    RememberedCost& remembered = m_LastCachedUpgradeCosts[CacheSlot(levelMultiplier)];
    if (remembered.level == currLevel && remembered.levels == levelMultiplier)
        return remembered.cost;

    // With a first cost of 100 and a multiplier of 1.5, two levels from level 0 cost 150 + 225 =
    // 375.
    const PlinkNumber& base = GetBaseCost(currLevel);
    PlinkNumber total;
    float factor = m_UpgradeCostMultiplier;
    for (int i = 0; i < levelMultiplier; ++i) {
        total += base * factor;
        factor *= m_UpgradeCostMultiplier;
    }
    remembered = {currLevel, levelMultiplier, total};
    return total;
}

const PlinkNumber& FacilityData::GetBaseCost(int level) const {
    RememberedCost& base = m_LastCachedBaseLevelCost;
    // The running price can only climb, so a lower level starts again from level 0.
    if (base.level < 0 || base.level > level)
        base = {0, 1, PlinkNumber(m_FirstUpgradeCost, 0)};
    for (; base.level < level; ++base.level)
        base.cost *= m_UpgradeCostMultiplier;
    return base.cost;
}

void FacilityData::ResetUpgradeLevel() const {
    m_LastCachedBaseLevelCost = {};
    m_LastCachedUpgradeCosts.fill({});
}

} // namespace plink
