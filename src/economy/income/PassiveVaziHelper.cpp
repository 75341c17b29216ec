/*
 * Computes a facility's income from its level and then applies its production ability once per
 * prestige level. A base of 10 and 5 per level give 25 at level 3; two prestige levels of value 2
 * make that 29 if additive, otherwise 100.
 */
#include "economy/income/PassiveVaziHelper.h"

#include "economy/Neighbours.h"
#include "economy/facilities/FacilityData.h"

namespace plink {

PlinkNumber PassiveVaziHelper::GetPassiveVaziRate(const FacilityData& refData, int level) {
    PlinkNumber rate =
        PlinkNumber(refData.m_BaseIncomeRate) + PlinkNumber(refData.m_IncomeRatePerLevel) * PlinkNumber(level);
    const auto& ability = refData.m_PrestigeData;
    if (!ability || ability->m_AbilityType != PrestigeAbilityType::BOOST_FACILITY_PRODUCTION)
        return rate;

    const PlinkNumber value(ability->m_BoostValue);
    const int prestigeLevel = economy::Account().GetFacilityPrestigeLevel(ability->m_FacilityID);
    for (int i = 0; i < prestigeLevel; ++i)
        rate = ability->m_BoostType == PrestigeAbilityBoostType::ADDITIVE ? rate + value : rate * value;
    return rate;
}

} // namespace plink
