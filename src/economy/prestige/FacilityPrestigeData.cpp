/*
 * Prices a facility's next prestige level from the player's current one, with -1 standing for no
 * price.
 */
#include "economy/prestige/FacilityPrestigeData.h"

#include "economy/Neighbours.h"

namespace plink {

int FacilityPrestigeData::GetPrestigeUpgradeCost() const {
    const int level = economy::Account().GetFacilityPrestigeLevel(m_FacilityID);
    return SparkCostData::GetCost(m_CostVariationType, level).value_or(-1);
}

} // namespace plink
