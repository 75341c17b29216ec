/*
 * Builds the text objects of the cloud save, one for each kind, in the forms that the loaders of
 * UserData take apart again. GetDataForServer picks the writer by the kind of file. The values
 * come from two places: lists and most totals from the record, while the calendars, the prestige
 * values, the quest chain and the chosen skins are asked of the preferences. The record therefore
 * has to be filled before any text is built, and the preferences have to be up to date as well.
 */
#include "foundation/utilities/EnumNames.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "player_data/account/UserData.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "player_data/saves/SaveText.h"
#include "services/analytics/Halyard_AnalyticsInterface.h"

#include <fmt/format.h>

// Every text is a single line. Other devices and other versions of the game read them: never change a form.
namespace plink {

namespace {

const PlayerPreferenceInterface& Preferences() {
    return *PlayerPreferenceInterface::Instance();
}

// The blank makes two fields of one number, such as "971.900 12", and the reader counts them as
// two.
std::string BigNumberText(const PlinkNumber& number) {
    return fmt::format("{} {}", number.GetValueString(), number.GetExponent());
}

// The "|" is written even when both lists are empty, which gives "| ". The reader takes a text
// without it as cut short. The items bring their own separators from ToTextString.
std::string ItemsText(const auto& owned, const auto& created) {
    std::string text;
    for (const auto& count : owned)
        text += count.ToTextString();
    text += "| ";
    for (const auto& record : created)
        text += record->ToTextString();
    return text;
}

// Skin 2 chosen with the unlock values 1, 0 and 1 gives "2 1 0 1". The position of a value tells
// which skin it belongs to.
std::string SkinsText(int selected, const std::vector<int>& unlocks) {
    std::string text = std::to_string(selected);
    for (const int unlocked : unlocks)
        text += fmt::format(" {}", unlocked);
    return text;
}

} // namespace

std::string UserData::GetDataForServer(SaveFileType fileType) const {
    using Writer = std::string (UserData::*)() const;
    // Follows the order of SaveFileType, as the value of the enum is the index. A new kind needs
    // its writer in the same position here and in the table of readers.
    static constexpr std::array<Writer, kSaveFileTypeCount> kWriters{
        &UserData::GetUserDataForServer,
        &UserData::GetTroopDataForServer,
        &UserData::GetBuildingDataForServer,
        &UserData::GetFacilityDataForServer,
        &UserData::GetBoostDataForServer,
        &UserData::GetAchievementsDataForServer,
        &UserData::GetDailyAchievementsDataForServer,
        &UserData::GetCalendarDataForServer,
        &UserData::GetQuestDataForServer,
        &UserData::GetSeasonalCurrencyDataForServer,
        &UserData::GetSeasonalCalendarDataForServer,
        &UserData::GetPrestigeCurrencyDataForServer,
        &UserData::GetIslandSkinDataForServer,
        &UserData::GetFacilitiesPrestigeLevelsForServer,
        &UserData::GetIslandHeadSkinDataForServer,
    };
    // COUNT or a value outside the enum gives an empty text.
    const auto index = static_cast<std::size_t>(fileType);
    return index < kWriters.size() ? (this->*kWriters[index])() : std::string();
}

std::string UserData::GetUserDataForServer() const {
    // Building this text also reports the level to analytics, so each call has that side effect.
    Halyard_AnalyticsInterface::HQLevel(m_Level);
    // An empty or a damaged first field would shift all the others, or stop the reader; the reader takes "0" for any
    // text that is no time.
    const std::string& stored = Preferences().GetLastUpdatedTimeStamp();
    const std::string lastUpdated = !stored.empty() && IsSaveField(stored) ? stored : "0";
    // The fifteen values make 17 fields, as each of the two big numbers takes two. With an empty
    // social id the line ends in a blank and the reader finds 16. It tells the groups by these
    // counts, so a blank inside a value would move what follows.
    return fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {} {} {}", lastUpdated, m_Level, m_Exp,
                       BigNumberText(m_Rudar), m_Gems, BigNumberText(m_LastUpdatedPassiveRate), m_TotalBuildingPlaced,
                       m_TotalBuildingBought, m_TotalTroopPlaced, m_TotalTroopBought, m_TutorialState,
                       Platform::GetDevice().Id(), CurrentTimeText(), NameOf(m_SocialType), m_SocialId);
}

std::string UserData::GetTroopDataForServer() const {
    return ItemsText(m_AllTroopData.m_AllOwnedTroops, m_AllTroopData.m_AllCreatedTroopData);
}

std::string UserData::GetBuildingDataForServer() const {
    return ItemsText(m_AllBuildingData.m_AllOwnedBuildings, m_AllBuildingData.m_AllCreatedBuildingData);
}

std::string UserData::GetFacilityDataForServer() const {
    // Three fields for each facility. The blank after the last one does no harm, because the
    // reader drops empty pieces.
    std::string text;
    for (const FacilitySaveData& facility : m_AllFacilityData)
        text +=
            fmt::format("{} {} {} ", facility.m_FacilityName, facility.m_FacilityLevel, facility.m_FacilitySkinIndex);
    return text;
}

std::string UserData::GetBoostDataForServer() const {
    std::string text;
    // The type is written as a name and as a number, and the number is what the reader goes by.
    for (const BoostSaveData& boost : m_AllBoostData)
        text += fmt::format("{} {} {} ", NameOf(BoostType{boost.m_BoostType}), boost.m_BoostType, boost.m_BoostLevel);
    return text;
}

std::string UserData::GetAchievementsDataForServer() const {
    std::string text;
    // The value and the exponent lie apart in the record, but they must stand side by side here,
    // since the reader takes them as one big number.
    for (const auto& [id, saved] : m_AllAchievementsData) {
        text += fmt::format("{} {} {} {} {} {}|", id, saved.m_AchievementCategoryLevel, saved.m_AchievementProgress,
                            saved.m_AchievementProgressRudarValue, saved.m_AchievementProgressRudarExponent,
                            saved.m_AllStagesCleared);
    }
    return text;
}

std::string UserData::GetDailyAchievementsDataForServer() const {
    std::string text;
    for (const auto& [id, saved] : m_AllDailyAchievementsData)
        text += fmt::format("{} {} {}|", id, saved.m_AchievementProgress, saved.m_AchievementCleared);
    // The date comes last and has no "|" after it. If it is empty, the text simply ends after the
    // last entry.
    return text + Preferences().GetLastDailyAchievementDate();
}

std::string UserData::GetQuestDataForServer() const {
    std::string text;
    for (const auto& [id, saved] : m_AllQuestsData)
        text += fmt::format("{} {}|", id, saved.m_QuestTimesCompleted);

    // Each slot is followed by one blank, so a free slot shows as two blanks in a row:
    // "ACTIVEQUESTS q1  q3 ". The reader counts on this to keep q3 in its slot.
    text += "ACTIVEQUESTS ";
    for (const std::string& questId : m_CurrentActiveQuests)
        text += questId + ' ';

    const PlayerPreferenceInterface& preferences = Preferences();
    // The status stays at the end, where the reader accepts its absence.
    text += fmt::format("|QUESTCHAIN {} {} {} {} {}", preferences.GetQuestChainProgress(),
                        preferences.GetQuestChainRequiredNumber(), preferences.GetQuestChainRewardClaimed(),
                        preferences.GetQuestChainCompletedTotal(), preferences.GetQuestChainStatus());

    text += "|STORYQUESTS ";
    for (const int stage : m_CurrentActiveStoryQuests)
        text += fmt::format("{} ", stage);
    return text;
}

std::string UserData::GetCalendarDataForServer() const {
    const PlayerPreferenceInterface& preferences = Preferences();
    // With no date stored the text ends in ";", as in "5;3;", which the reader accepts as a
    // calendar without a collected day.
    return fmt::format("{};{};{}", preferences.GetCalendarId(), preferences.GetLastCalendarDay(),
                       preferences.GetLastCollectedCalendarDate());
}

std::string UserData::GetSeasonalCalendarDataForServer() const {
    const PlayerPreferenceInterface& preferences = Preferences();
    return fmt::format("{};{};{}", preferences.GetSeasonalCalendarId(), preferences.GetLastSeasonalCalendarDay(),
                       preferences.GetLastCollectedSeasonalCalendarDate());
}

std::string UserData::GetSeasonalCurrencyDataForServer() const {
    return std::to_string(m_SeasonalCurrency);
}

std::string UserData::GetPrestigeCurrencyDataForServer() const {
    // Both amounts are written even when they are 0, so the text has the two fields that the
    // reader asks for.
    return fmt::format("{};{}", Preferences().GetAvailablePrestigeCurrency(),
                       Preferences().GetLifetimePrestigeCurrency());
}

std::string UserData::GetIslandSkinDataForServer() const {
    // The choice comes from the preferences and the unlock values from the record.
    return SkinsText(Preferences().GetActiveIslandSkinIndex(), m_IslandSkinUnlocks);
}

std::string UserData::GetIslandHeadSkinDataForServer() const {
    return SkinsText(Preferences().GetActiveIslandHeadSkinIndex(), m_IslandHeadSkinUnlocks);
}

std::string UserData::GetFacilitiesPrestigeLevelsForServer() const {
    // The levels are joined by single blanks in the order of their index, so a level of 0 has to
    // be written too to keep the later ones in place.
    std::array<int, kStoredFacilityCount> levels{};
    for (int i = 0; i < kStoredFacilityCount; ++i)
        levels[i] = Preferences().GetFacilityPrestigeLevel(i);
    return fmt::format("{}", fmt::join(levels, " "));
}

} // namespace plink
