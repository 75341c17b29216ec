/*
 * Turns one line of the building table into a record, and answers from the player's account
 * whether that building is unlocked and how many are owned. The condition chosen while reading
 * decides which requirement the later check looks at. Both questions go to UserAccountManager when
 * they are asked, so the answers follow the player's progress while the record stays as it was
 * read.
 */
#include "world/buildings/BuildingUnlockData.h"

#include "foundation/text/Global_Localisation.h"
#include "player_data/account/UserAccountManager.h"

namespace plink {

namespace {

// Positions in a line. The highest is 12, below kFieldCount (14), so the size check in
// PopulateData makes an index by any of them valid.
enum Column {
    kId = 3,
    kSeason = 5,
    kAddToCount = 6,
    kUnlocked = 8,
    kCondition = 9,
    kLevel = 10,
    kQuantity = 11,
    kRequiredId = 12
};

// The first word of the list found in the id decides; an id with none of them gives Unset.
TroopRace RaceOf(std::string_view id) {
    constexpr std::pair<std::string_view, TroopRace> kRaces[] = {
        {"TIKO", TroopRace::TIKO}, {"VARN", TroopRace::VARN}, {"KOGG", TroopRace::KOGG}};
    for (const auto& [word, race] : kRaces)
        if (Strings::Contains(id, word))
            return race;
    return TroopRace::Unset;
}

} // namespace

bool BuildingUnlockData::PopulateData(std::span<const std::string> buildingEntryStrings) {
    if (buildingEntryStrings.size() != kFieldCount)
        return false;
    bool numbersRead = true;
    // A number that does not read counts as 0 and clears numbersRead for good, so reading can run
    // on and one test at the end decides. Only the numbers a line needs are asked for: text in the
    // level field does not fail a "Build" line.
    const auto number = [&](Column column) {
        const std::optional<int> value = Strings::ParseInt(buildingEntryStrings[column]);
        numbersRead = numbersRead && value;
        return value.value_or(0);
    };

    BuildingUnlockData row;
    row.m_TechnicalName = buildingEntryStrings[kId];
    row.m_LoreName = Global_Localisation::GetText(row.m_TechnicalName + "_NAME");
    row.m_Seasonal = buildingEntryStrings[kSeason] == "SEASONAL";
    row.m_Race = RaceOf(row.m_TechnicalName);
    row.m_Colour = ColourOf(row.m_TechnicalName);
    row.m_AddToCount = number(kAddToCount) == 1;
    row.m_Unlocked = number(kUnlocked) == 1;

    // Only the start of the text is compared. Anything else, an empty field included, keeps the
    // default condition NONE.
    const std::string& condition = buildingEntryStrings[kCondition];
    if (condition.starts_with("Upgrade HQ")) {
        row.m_UnlockCondition = BuildingUnlockCondition::HQLEVEL;
        row.m_HQLevelRequired = number(kLevel);
        row.m_UnlockConditionText =
            Global_Localisation::GetText("REQUIRE_HQ_LVL") + " " + std::to_string(row.m_HQLevelRequired);
    } else if (condition.starts_with("Build")) {
        row.m_UnlockCondition = BuildingUnlockCondition::PREVBUILDINGBUILT;
        row.m_UnlockBuildingQuantity = number(kQuantity);
        row.m_UnlockBuildingRequiredTechnicalName = buildingEntryStrings[kRequiredId];
        row.m_UnlockBuildingRequiredLoreName =
            Global_Localisation::GetText(row.m_UnlockBuildingRequiredTechnicalName + "_NAME");
        row.m_UnlockConditionText = Global_Localisation::GetText(
            "UNLOCK_CONDITION_BUILDINGREQ", row.m_UnlockBuildingQuantity, row.m_UnlockBuildingRequiredLoreName);
    } else {
        row.m_UnlockConditionText = Global_Localisation::GetText("UNLOCK_CONDITION_NONE");
    }

    // The record is replaced in one move, so fields of an earlier line cannot linger beside the
    // new ones.
    if (numbersRead)
        *this = std::move(row);
    return numbersRead;
}

// Goes by the condition alone and does not look at m_Unlocked. A required level of 4 is met at
// level 4.
bool BuildingUnlockData::IsBuildingUnlocked() const {
    const UserAccountManager& account = *UserAccountManager::Instance();
    switch (m_UnlockCondition) {
    case BuildingUnlockCondition::HQLEVEL:
        return account.GetHQLevel() >= m_HQLevelRequired;
    case BuildingUnlockCondition::PREVBUILDINGBUILT:
        return account.m_UserData.GetSpecificBuildingOwnedCount(m_UnlockBuildingRequiredTechnicalName) > 0;
    default:
        return true;
    }
}

int BuildingUnlockData::GetOwnedCount() const {
    return UserAccountManager::Instance()->m_UserData.GetSpecificBuildingOwnedCount(m_TechnicalName);
}

} // namespace plink
