#pragma once

#include "world/troops/ColourType.h"
#include "world/troops/TroopRace.h"

#include <span>
#include <string>
#include <vector>

namespace plink {

// A GIVEN troop comes from a shop or a reward, and never from the troops tab.
enum class TroopUnlockCondition { GIVEN, BARRACKREQUIRED };

// One row of the troop catalogue. A row has 16 cells between commas, none of them empty; counting from 0:
//
//     2 id   5 SEASONAL or not   6 add to count   7 given   8 unlocked   9 people   11 barracks   15 flying
//
// The other cells are notes for whoever edits the table.
struct TroopUnlockData {
    std::string m_TechnicalName;
    // In the language in which the table was read.
    std::string m_LoreName;
    bool m_Seasonal = false;
    TroopRace m_Race = TroopRace::Unset;
    bool m_AddToCount = false;
    bool m_Unlocked = false;
    bool m_Flying = false;
    TroopUnlockCondition m_UnlockCondition = TroopUnlockCondition::GIVEN;
    // Both hold the building's id.
    std::string m_UnlockBarrackRequiredTechnicalName;
    std::string m_UnlockBarrackRequiredLoreName;
    ColourType m_Colour = ColourType::Unset;

    // A malformed row is logged and left out.
    static std::vector<TroopUnlockData> ParseTable(std::string_view text);
    // False, with nothing changed, for a malformed row.
    bool PopulateData(std::span<const std::string_view> troopEntryStrings);

    // Whether the player owns its barracks; never for a GIVEN troop.
    bool IsTroopUnlocked() const;
    int GetOwnedCount() const;
};

} // namespace plink
