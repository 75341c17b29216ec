#pragma once

#include "world/troops/ColourType.h"
#include "world/troops/TroopRace.h"

#include <span>
#include <string>

namespace plink {

enum class BuildingUnlockCondition { NONE, HQLEVEL, PREVBUILDINGBUILT };

// One row of the building catalogue: a building that is sold for Rudar, and what unlocks it.
struct BuildingUnlockData {
    static constexpr std::size_t kFieldCount = 14;

    // From the fields of a line of the table: 3 id, 5 "SEASONAL" or not, 6 add to count, 8 unlocked,
    // 9 "Upgrade HQ" or "Build", 10 the level, 11 the quantity and 12 the id to build. The others are notes. False,
    // with nothing changed, when there are not kFieldCount of them or a number does not read.
    bool PopulateData(std::span<const std::string> buildingEntryStrings);
    // One of the required buildings is enough here; the buy menu asks for the whole quantity.
    bool IsBuildingUnlocked() const;
    int GetOwnedCount() const;

    std::string m_TechnicalName;
    std::string m_LoreName;
    bool m_Seasonal = false;
    TroopRace m_Race = TroopRace::Unset;
    bool m_AddToCount = false;
    bool m_Unlocked = false;
    BuildingUnlockCondition m_UnlockCondition = BuildingUnlockCondition::NONE;
    std::string m_UnlockConditionText;
    // HQLEVEL only.
    int m_HQLevelRequired = 0;
    // PREVBUILDINGBUILT only.
    std::string m_UnlockBuildingRequiredTechnicalName;
    std::string m_UnlockBuildingRequiredLoreName;
    int m_UnlockBuildingQuantity = 0;
    ColourType m_Colour = ColourType::Unset;
};

} // namespace plink
