/*
 * Turns the text of the troop catalogue into rows, and answers from the player's data whether a
 * row's troop is unlocked and how many are owned. ParseTable splits the text into lines and cells,
 * and PopulateData checks the cells and copies them into strings, so the rows do not depend on the
 * text afterwards. The questions about the player are asked afresh at each call through
 * UserAccountManager.
 */
#include "world/troops/TroopUnlockData.h"

#include "foundation/Logging.h"
#include "foundation/text/Global_Localisation.h"
#include "foundation/text/Strings.h"
#include "player_data/account/UserAccountManager.h"

namespace plink {

namespace {

// kCellCount follows the highest index, so it is 15 + 1 = 16. A new column must go before it, with
// the largest index last.
enum Cell : std::size_t {
    kId = 2,
    kSeasonal = 5,
    kAddToCount = 6,
    kGiven = 7,
    kUnlocked = 8,
    kPeople = 9,
    kBarracks = 11,
    kFlying = 15,
    kCellCount
};

// The name may stand anywhere in the cell, so SPECVARN gives VARN. A cell with neither name gives
// TIKO.
TroopRace RaceOf(std::string_view cell) {
    if (Strings::Contains(cell, "VARN"))
        return TroopRace::VARN;
    return Strings::Contains(cell, "KOGG") ? TroopRace::KOGG : TroopRace::TIKO;
}

} // namespace

std::vector<TroopUnlockData> TroopUnlockData::ParseTable(std::string_view text) {
    std::vector<TroopUnlockData> rows;
    for (const std::string_view line : Strings::SplitViews(text, "\r\n", Strings::EmptyPieces::Drop)) {
        TroopUnlockData row;
        // Empty cells are dropped, so one would move all later cells a place to the left; that is
        // why the table must fill even its unused cells.
        if (row.PopulateData(Strings::SplitViews(line, ",", Strings::EmptyPieces::Drop)))
            rows.push_back(std::move(row));
        else
            Logging::LogError("[TroopUnlockData] Skipping a malformed row: " + std::string(line));
    }
    return rows;
}

bool TroopUnlockData::PopulateData(std::span<const std::string_view> cells) {
    if (cells.size() < kCellCount)
        return false;
    const std::optional<int> addToCount = Strings::ParseInt(cells[kAddToCount]);
    const std::optional<int> given = Strings::ParseInt(cells[kGiven]);
    const std::optional<int> unlocked = Strings::ParseInt(cells[kUnlocked]);
    const std::optional<int> flying = Strings::ParseInt(cells[kFlying]);
    // All checks come before the first assignment, which is what leaves the row untouched when the
    // answer is false.
    if (!addToCount || !given || !unlocked || !flying)
        return false;

    m_TechnicalName = cells[kId];
    m_LoreName = Global_Localisation::GetText(m_TechnicalName + "_NAME");
    m_Seasonal = cells[kSeasonal] == "SEASONAL";
    m_Race = RaceOf(cells[kPeople]);
    m_AddToCount = addToCount == 1;
    m_Unlocked = unlocked == 1;
    m_Flying = flying == 1;
    m_UnlockCondition = given == 1 ? TroopUnlockCondition::GIVEN : TroopUnlockCondition::BARRACKREQUIRED;
    // A given troop has no barracks, so whatever fills that cell is ignored.
    m_UnlockBarrackRequiredTechnicalName = given == 1 ? std::string_view() : cells[kBarracks];
    m_UnlockBarrackRequiredLoreName = m_UnlockBarrackRequiredTechnicalName;
    m_Colour = ColourOf(m_TechnicalName);
    return true;
}

bool TroopUnlockData::IsTroopUnlocked() const {
    const UserData& player = UserAccountManager::Instance()->m_UserData;
    // The condition is tested first, so the empty barracks name of a given troop is never looked
    // up.
    return m_UnlockCondition == TroopUnlockCondition::BARRACKREQUIRED &&
           player.GetSpecificBuildingOwnedCount(m_UnlockBarrackRequiredTechnicalName) != 0;
}

int TroopUnlockData::GetOwnedCount() const {
    return UserAccountManager::Instance()->m_UserData.GetSpecificTroopOwnedCount(m_TechnicalName);
}

} // namespace plink
