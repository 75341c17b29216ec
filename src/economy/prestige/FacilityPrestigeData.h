#pragma once

#include "economy/prestige/SparkCostData.h"

#include <string>

namespace plink {

enum class PrestigeAbilityType { BOOST_FACILITY_PRODUCTION };
enum class PrestigeAbilityBoostType { ADDITIVE, MULTIPLICATIVE };

// What a facility gains for each prestige level bought with Sparks. A prestige does not take those levels away.
struct FacilityPrestigeData {
    PrestigeAbilityType m_AbilityType = PrestigeAbilityType::BOOST_FACILITY_PRODUCTION;
    PrestigeAbilityBoostType m_BoostType = PrestigeAbilityBoostType::MULTIPLICATIVE;
    SparkCostVariation m_CostVariationType = SparkCostVariation::VARIATION4;
    int m_BoostValue = 10;
    std::string m_PrestigeAbilityNameLocalizationID;
    std::string m_PrestigeAbilityLocalizationDescriptionID;
    int m_FacilityID = 0; // the facility's index

    // The Sparks that the player's next level costs; -1 when there is no further level.
    int GetPrestigeUpgradeCost() const;
};

} // namespace plink
