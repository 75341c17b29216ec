/*
 * Takes the text objects of the cloud save apart and brings their values into the record, the
 * preferences or both. LoadDataFromServer picks a reader by the kind of file, and the helpers
 * above it split the text into entries and fields and report the first one that cannot be read.
 * Troops, buildings and the user line reach the device only after a whole read, while facilities,
 * boosts, achievements and quests are stored entry by entry, so a failure there leaves the earlier
 * entries in place. After achievements, dailies and quests the achievement manager is told to load
 * again, since it works from its own copy.
 */
#include "economy/achievements/AchievementsDataManager.h"
#include "economy/calendar/LocalDay.h"
#include "foundation/settings/Global_GameSettings.h"
#include "foundation/utilities/EnumNames.h"
#include "player_data/account/UserData.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "player_data/saves/LoadingSavingInterface.h"
#include "player_data/saves/SaveText.h"

namespace plink {

namespace {

// Far more buildings or troops than play can bring.
constexpr std::size_t kMaxItems = 100'000;
// The name, the index, three coordinates, the angle and the placed field. The brackets and commas
// part fields as well, so "a 1 (2,3,4) 5 6" counts as seven.
constexpr std::size_t kBuildingFieldCount = 7;

PlayerPreferenceInterface& Preferences() {
    return *PlayerPreferenceInterface::Instance();
}

// A midnight below zero is taken to mean that the text is no date.
bool IsDate(std::string_view text) {
    return LocalDay::Midnight(std::string(text)) >= 0.0;
}

// Reads the entries between the separators in turn, up to the first that fails.
bool ReadEntries(std::string_view text, std::string_view separator, auto readEntry) {
    // Entries that were read before the failing one keep their effect. A text without entries
    // passes.
    return std::ranges::all_of(Strings::SplitViews(text, separator, Strings::EmptyPieces::Drop), readEntry);
}

// The achievement manager keeps its own copy of the stored progress.
void ReloadAchievements(void (AchievementsDataManager::*reload)()) {
    // Without a manager there is no copy to refresh, and the stored values stand by themselves.
    if (AchievementsDataManager::HasInstance())
        (AchievementsDataManager::Instance()->*reload)();
}

// --- The user file

// Older and shorter lines end after any of these groups.
bool ReadUserLine(std::string_view text, UserData& user) {
    // The values go straight into the record, so a line that fails halfway has already changed the
    // fields before that point.
    SaveTextReader fields(text);
    // The total decides which groups the line holds, so it is taken before any field is read. A
    // big number counts as two: time, level, experience, a big number and gems make 6, the passive
    // rate brings it to 8, buildings to 10 and troops to 12.
    const std::size_t count = fields.Count();

    std::string_view lastUpdated;
    if (!fields.Read(lastUpdated))
        return false;
    // A time that cannot be parsed counts as 0 and does not stop the line, unlike the fields after
    // it.
    user.m_LastUpdatedTimestamp = Strings::ParseDouble(lastUpdated).value_or(0.0);

    int level = 0;
    // Levels start at 1, so a 0 or a negative number marks the line as damaged before the record
    // takes it.
    if (!fields.Read(level) || level < 1)
        return false;
    user.m_Level = level;
    if (!fields.Read(user.m_Exp, user.m_Rudar, user.m_Gems))
        return false;
    // The rate takes two fields. A line of exactly 7 therefore fails here, as it was cut between
    // the groups and the exponent.
    if (count >= 7 && !fields.Read(user.m_LastUpdatedPassiveRate))
        return false;
    // Both totals are needed once the first is there: 9 fields fail and 10 pass. The troop totals
    // below work the same way with 11 and 12.
    if (count >= 9 && !fields.Read(user.m_TotalBuildingPlaced, user.m_TotalBuildingBought))
        return false;
    if (count >= 11 && !fields.Read(user.m_TotalTroopPlaced, user.m_TotalTroopBought))
        return false;
    // With any other count the tail is left unread, and the line still passes with the values
    // gathered so far.
    if (count < 15 || count > 17)
        return true;

    std::string_view udid;
    if (!fields.Read(user.m_TutorialState, udid))
        return false;
    user.m_Udid = Strings::Trim(udid);
    // The line of a player who has never had a social id has 16 fields.
    if (count < 17)
        return true;

    // The upload time is read only to step over it to the network name. A name that ParseEnum does
    // not know fails the line, and the record keeps its social type.
    std::string_view uploadTime, network;
    const auto socialType = fields.Read(uploadTime, network) ? ParseEnum<SocialNetworkEnum>(network) : std::nullopt;
    if (!socialType)
        return false;
    user.m_SocialType = *socialType;
    return fields.Read(user.m_SocialId);
}

// --- Buildings and troops

// The owned list comes before the "|" and the placed list after it. Either may be empty.
std::pair<std::string_view, std::string_view> SplitItemLists(std::string_view text) {
    // For "a 1| b 2" this gives "a 1" and " b 2". Resizing to two adds an empty placed list when
    // there is no "|", so both elements can be read below, and drops whatever follows a second
    // "|".
    std::vector<std::string_view> lists = Strings::SplitViews(text, "|");
    lists.resize(2);
    return {lists[0], lists[1]};
}

// The writer always writes the "|", so a text without one was cut inside the owned list, and the placed list with it.
bool HasBothItemLists(std::string_view text) {
    // A blank text stands for two empty lists and passes without the "|".
    return Strings::Trim(text).empty() || text.find('|') != std::string_view::npos;
}

// Hands each pair of fields to a new record, and each record that took its pair to `keep`.
template <class Record>
bool ReadPairs(std::string_view text, auto keep) {
    // Fields are taken two at a time, so an odd count fails at the last one. By then the earlier
    // records have been handed to `keep`, and the caller has to judge by the result whether its
    // list is complete.
    SaveTextReader fields(text);
    for (std::size_t count = 0; !fields.IsAtEnd(); ++count) {
        std::string_view name, number;
        Record record;
        // The limit is tested before the read, so exactly kMaxItems records pass and one more
        // fails the text.
        if (count == kMaxItems || !fields.Read(name, number) || !record.FromTextString(name, number))
            return false;
        keep(std::move(record));
    }
    return true;
}

// Appends to the list without clearing it, so what was there before stays in front.
template <class Quantity>
bool ReadOwned(std::string_view text, std::vector<Quantity>& owned) {
    return ReadPairs<Quantity>(text, [&](Quantity count) { owned.push_back(std::move(count)); });
}

// Each troop is moved into a shared_ptr of its own, as the record holds its placed troops by
// pointer.
bool ReadPlacedTroops(std::string_view text, std::vector<std::shared_ptr<TroopCreatedData>>& troops) {
    return ReadPairs<TroopCreatedData>(
        text, [&](TroopCreatedData troop) { troops.push_back(std::make_shared<TroopCreatedData>(std::move(troop))); });
}

// A record of the wrong length in the middle is skipped, but the writer ends every record with ";": a last one without
// it was cut short, and the building in it would be lost without a word.
bool ReadPlacedBuildings(std::string_view text, std::vector<std::shared_ptr<BuildingCreatedData>>& buildings) {
    const std::string_view records = Strings::Trim(text);
    // Blanks after the last ";" do not count as a cut, because the test looks at the trimmed text.
    // An empty text is an empty list.
    if (!records.empty() && !records.ends_with(';'))
        return false;
    return ReadEntries(text, ";", [&](std::string_view entry) {
        SaveTextReader fields(entry);
        // Only the length is forgiven. A record of seven fields with a value that FromTextString
        // refuses fails the whole text below.
        if (fields.Count() != kBuildingFieldCount)
            return true;
        std::string_view name, index, x, y, z, angle, placed;
        BuildingCreatedData building;
        // The limit counts the buildings that the list held before this text as well as the new
        // ones.
        if (buildings.size() >= kMaxItems || !fields.Read(name, index, x, y, z, angle, placed) ||
            !building.FromTextString(name, index, x, y, z, angle, placed))
            return false;
        buildings.push_back(std::make_shared<BuildingCreatedData>(std::move(building)));
        return true;
    });
}

// --- Achievements and quests

bool ReadAchievement(std::string_view entry) {
    // An entry has six fields, since the big number takes two: "id 3 40 971.900 12 0". All of them
    // are read into locals first, so a damaged entry stores nothing, and the value and exponent
    // that are stored belong together.
    std::string_view id;
    int level = 0, progress = 0, allStagesCleared = 0;
    PlinkNumber rudar;
    if (!SaveTextReader(entry).Read(id, level, progress, rudar, allStagesCleared))
        return false;
    PlayerPreferenceInterface& preferences = Preferences();
    preferences.SetAchievementCategoryLevel(id, level);
    preferences.SetAchievementProgress(id, progress);
    preferences.SetAchievementProgressRudarValue(id, rudar.GetValueString());
    preferences.SetAchievementProgressRudarExponent(id, rudar.GetExponent());
    preferences.SetAchievementAllStagesCleared(id, allStagesCleared);
    return true;
}

// The text mixes two forms between its "|" signs. Progress entries are told by the start of their
// id, and what remains has to be the date of the last dailies.
bool ReadDailyEntry(std::string_view entry) {
    if (!entry.starts_with("DAILYQUEST")) {
        // Anything else taken for the day would have the dailies begin afresh.
        if (entry.size() > SaveTextReader::kMaxFieldLength || !IsDate(entry))
            return false;
        Preferences().SetLastDailyAchievementDate(std::string(entry));
        return true;
    }
    std::string_view id;
    int progress = 0, cleared = 0;
    // Both numbers must be there before either is stored, so an entry cut after its progress
    // changes nothing.
    if (!SaveTextReader(entry).Read(id, progress, cleared))
        return false;
    Preferences().SetDailyAchievementProgress(id, progress);
    Preferences().SetDailyAchievementCleared(id, cleared);
    return true;
}

// A free slot is an empty piece, so here every single space counts.
bool ReadActiveQuests(std::string_view entry) {
    // The first piece is the word ACTIVEQUESTS itself, and the slots follow it. "ACTIVEQUESTS q1
    // q3 " puts q1 in slot 0, leaves slot 1 free and puts q3 in slot 2. The resize adds empty
    // pieces for slots that the text lacks, which frees them on the device too.
    std::vector<std::string_view> pieces = Strings::SplitViews(entry, " ");
    pieces.resize(1 + kActiveQuestSlots);
    for (int slot = 0; slot < kActiveQuestSlots; ++slot) {
        const std::string_view questId = pieces[1 + slot];
        if (questId.size() > SaveTextReader::kMaxFieldLength)
            return false;
        Preferences().SetCurrentActiveQuestIndex(slot, std::string(questId));
    }
    return true;
}

// Older files end before the status.
bool ReadQuestChain(SaveTextReader& fields) {
    using Store = PlayerPreferenceInterface;
    // The setters stand in the order in which GetQuestDataForServer writes the numbers, and the
    // two must stay in step. Each number is stored as soon as it is read.
    int value = 0;
    for (const auto set : {&Store::SetQuestChainProgress, &Store::SetQuestChainRequiredNumber,
                           &Store::SetQuestChainRewardClaimed, &Store::SetQuestChainCompletedTotal}) {
        if (!fields.Read(value))
            return false;
        (Preferences().*set)(value);
    }
    if (fields.IsAtEnd())
        return true;
    // A status may be missing, but one that is there and is no number fails the entry.
    if (!fields.Read(value))
        return false;
    Preferences().SetQuestChainStatus(value);
    return true;
}

// Ends at the last stored slot or at the last field, whichever comes first. Slots beyond a short
// text keep what the device has.
bool ReadStoryQuests(SaveTextReader& fields) {
    for (int slot = 0, stage = 0; slot < kStoredStorySlots && !fields.IsAtEnd(); ++slot) {
        if (!fields.Read(stage))
            return false;
        Preferences().SetCurrentStoryActiveQuestIndex(slot, stage);
    }
    return true;
}

// Active quests get the untouched entry because their empty pieces carry meaning, which a
// SaveTextReader would drop. The other two special forms get the reader with their head word
// already taken, so their first read yields a number.
bool ReadQuestEntry(std::string_view entry) {
    if (entry.starts_with("ACTIVEQUESTS"))
        return ReadActiveQuests(entry);
    SaveTextReader fields(entry);
    std::string_view head;
    if (!fields.Read(head))
        return false;
    if (entry.starts_with("QUESTCHAIN"))
        return ReadQuestChain(fields);
    if (entry.starts_with("STORYQUESTS"))
        return ReadStoryQuests(fields);

    // An entry without a special head is a quest id with its count of completions.
    int timesCompleted = 0;
    if (!fields.Read(timesCompleted))
        return false;
    Preferences().SetQuestProgress(head, timesCompleted);
    return true;
}

// --- Calendars and skins

// A calendar from which nothing has been collected has no date, and changes nothing. Any other text that is not an
// id, a day and a date cannot be read: taken for an empty calendar, it would pay the day's reward again.
bool ReadCalendar(std::string_view text, auto store) {
    // Only ";" parts the fields here, so a date with blanks or commas stays in one piece.
    SaveTextReader fields(text, ";");
    int id = 0, day = 0;
    // "5;3;" is a calendar without a date: two fields, a closing ";" and both numbers readable, so
    // it passes and stores nothing. "5;3" has lost its end and fails.
    if (fields.Count() != 3)
        return text.empty() || (fields.Count() == 2 && text.ends_with(';') && fields.Read(id, day));
    std::string date;
    // Nothing is handed to `store` until all three parts have been checked, so the id and the day
    // cannot change without their date.
    if (!fields.Read(id, day, date) || !IsDate(date))
        return false;
    store(id, day, std::move(date));
    return true;
}

// The first number is the chosen skin, with -1 for none, and the rest are the unlock values by
// position: "2 1 0 1" chooses skin 2 and gives skins 0 to 2 the values 1, 0 and 1. An empty text
// fails, as it lacks the choice, and fields past kStoredSkins are ignored.
bool ReadSkins(std::string_view text, int& selected, std::vector<int>& unlocks) {
    SaveTextReader fields(text, " ");
    unlocks.clear();
    int value = 0;
    if (!fields.Read(value) || value < -1 || value >= kStoredSkins)
        return false;
    selected = value;
    while (!fields.IsAtEnd() && std::ssize(unlocks) < kStoredSkins) {
        if (!fields.Read(value))
            return false;
        unlocks.push_back(value);
    }
    return true;
}

} // namespace

// The user file goes its own way because its loader takes a second argument.
bool UserData::LoadDataFromServer(SaveFileType fileType, std::string_view downloadData) {
    if (fileType == SaveFileType::USER)
        return LoadUserDataFromServer(downloadData, false);

    using Reader = bool (UserData::*)(std::string_view);
    // The position in the table is the value of the enum, so a new kind needs its reader in the
    // same place. A list that is too short would still compile and end in null pointers. The null
    // at the front is not reached, as USER has returned above.
    static constexpr std::array<Reader, kSaveFileTypeCount> kReaders{
        nullptr,
        &UserData::LoadTroopDataFromServer,
        &UserData::LoadBuildingDataFromServer,
        &UserData::LoadFacilityDataFromServer,
        &UserData::LoadBoostDataFromServer,
        &UserData::LoadAchievementsDataFromServer,
        &UserData::LoadDailyAchievementsDataFromServer,
        &UserData::LoadCalendarDataFromServer,
        &UserData::LoadQuestDataFromServer,
        &UserData::LoadSeasonalCurrencyDataFromServer,
        &UserData::LoadSeasonalCalendarDataFromServer,
        &UserData::LoadPrestigeCurrencyDataFromServer,
        &UserData::LoadIslandSkinDataFromServer,
        &UserData::LoadFacilitiesPrestigeLevelDataFromServer,
        &UserData::LoadIslandHeadSkinDataFromServer,
    };
    // A negative value turns into a huge index here, so the one comparison rejects it together
    // with COUNT.
    const auto index = static_cast<std::size_t>(fileType);
    return index < kReaders.size() && (this->*kReaders[index])(downloadData);
}

// The line of another player fills this record only and must not overwrite the preferences of the
// player on this device.
bool UserData::LoadUserDataFromServer(std::string_view downloadData, bool isOtherPlayer) {
    if (!ReadUserLine(downloadData, *this))
        return false;
    if (!isOtherPlayer)
        SaveData_User();
    return true;
}

// The item readers add to the lists that the record has, and store them only when the text was read whole: a part of
// a list would stand on the device as the whole of it.

bool UserData::LoadTroopDataFromServer(std::string_view downloadData) {
    // The placed list is read only after the owned list has passed. On a failure the record may
    // hold a part of the new items, but the stored troops stay as they were.
    const auto [owned, placed] = SplitItemLists(downloadData);
    const bool isWhole = HasBothItemLists(downloadData) && ReadOwned(owned, m_AllTroopData.m_AllOwnedTroops) &&
                         ReadPlacedTroops(placed, m_AllTroopData.m_AllCreatedTroopData);
    if (isWhole)
        LoadingSavingInterface::SaveTroopData(m_AllTroopData, m_UniqueUserID);
    return isWhole;
}

bool UserData::LoadBuildingDataFromServer(std::string_view downloadData) {
    const auto [owned, placed] = SplitItemLists(downloadData);
    // The test for the "|" comes first, so a text cut inside the owned list adds nothing to the
    // record.
    const bool isWhole = HasBothItemLists(downloadData) && ReadOwned(owned, m_AllBuildingData.m_AllOwnedBuildings) &&
                         ReadPlacedBuildings(placed, m_AllBuildingData.m_AllCreatedBuildingData);
    if (isWhole)
        LoadingSavingInterface::SaveBuildingData(m_AllBuildingData, m_UniqueUserID);
    return isWhole;
}

bool UserData::LoadFacilityDataFromServer(std::string_view downloadData) {
    // The list is rebuilt from the text, and each facility goes to the preferences as soon as its
    // three fields are read.
    m_AllFacilityData.clear();
    for (SaveTextReader fields(downloadData); !fields.IsAtEnd();) {
        FacilitySaveData facility;
        if (!fields.Read(facility.m_FacilityName, facility.m_FacilityLevel, facility.m_FacilitySkinIndex))
            return false;
        Preferences().SetFacilityLevel(facility.m_FacilityName, facility.m_FacilityLevel);
        Preferences().SetFacilitySkin(facility.m_FacilityName, facility.m_FacilitySkinIndex);
        m_AllFacilityData.push_back(std::move(facility));
    }
    return true;
}

bool UserData::LoadBoostDataFromServer(std::string_view downloadData) {
    m_AllBoostData.clear();
    for (SaveTextReader fields(downloadData); !fields.IsAtEnd();) {
        std::string_view typeName;
        BoostSaveData boost;
        // The name is stepped over, and the number after it decides the type. It is checked
        // against the known types before it is turned into a BoostType.
        if (!fields.Read(typeName, boost.m_BoostType, boost.m_BoostLevel) || boost.m_BoostType < 0 ||
            boost.m_BoostType >= std::ssize(kBoostTypes))
            return false;
        Preferences().SetBoostLevel(BoostType{boost.m_BoostType}, boost.m_BoostLevel);
        m_AllBoostData.push_back(boost);
    }
    return true;
}

bool UserData::LoadAchievementsDataFromServer(std::string_view downloadData) {
    // The entries go to the preferences and not into this table. The manager reloads even after a
    // failure, because the entries before it have already changed what is stored.
    m_AllAchievementsData.Clear();
    const bool isWhole = ReadEntries(downloadData, "|", ReadAchievement);
    ReloadAchievements(&AchievementsDataManager::LoadAchievementsData);
    return isWhole;
}

bool UserData::LoadDailyAchievementsDataFromServer(std::string_view downloadData) {
    m_AllDailyAchievementsData.Clear();
    const bool isWhole = ReadEntries(downloadData, "|", ReadDailyEntry);
    ReloadAchievements(&AchievementsDataManager::StartLoadingData);
    return isWhole;
}

bool UserData::LoadQuestDataFromServer(std::string_view downloadData) {
    m_AllQuestsData.Clear();
    // The last entry ends in a blank when written, which the trim takes off.
    const bool isWhole = ReadEntries(Strings::Trim(downloadData), "|", ReadQuestEntry);
    ReloadAchievements(&AchievementsDataManager::LoadQuestData);
    return isWhole;
}

bool UserData::LoadCalendarDataFromServer(std::string_view downloadData) {
    return ReadCalendar(downloadData, [](int id, int day, std::string date) {
        Preferences().SetCalendarId(id);
        Preferences().SetLastCalendarDay(day);
        Preferences().SetLastCollectedCalendarDate(std::move(date));
    });
}

bool UserData::LoadSeasonalCalendarDataFromServer(std::string_view downloadData) {
    return ReadCalendar(downloadData, [](int id, int day, std::string date) {
        Preferences().SetSeasonalCalendarId(id);
        Preferences().SetLastSeasonalCalendarDay(day);
        Preferences().SetLastCollectedSeasonalCalendarDate(std::move(date));
    });
}

bool UserData::LoadSeasonalCurrencyDataFromServer(std::string_view downloadData) {
    // Blanks are removed wherever they stand, so "1 200" reads as 1200. An empty text means an
    // amount of 0, which is stored for the current season like any other.
    const std::string digits = Strings::ReplaceAll(downloadData, " ", "");
    const std::optional<int> amount = digits.empty() ? 0 : Strings::ParseInt(digits);
    if (amount)
        Preferences().SetSeasonalCurrency(Global_GameSettings::Instance()->m_CurrentSeason, *amount);
    return amount.has_value();
}

bool UserData::LoadPrestigeCurrencyDataFromServer(std::string_view downloadData) {
    SaveTextReader fields(downloadData, ";");
    // Both amounts are needed, as in "12;340". An empty text passes and leaves the stored amounts
    // alone.
    if (fields.Count() != 2)
        return downloadData.empty();
    int available = 0, lifetime = 0;
    if (!fields.Read(available, lifetime))
        return false;
    Preferences().SetAvailablePrestigeCurrency(available);
    Preferences().SetLifetimePrestigeCurrency(lifetime);
    return true;
}

bool UserData::LoadIslandSkinDataFromServer(std::string_view downloadData) {
    const bool isWhole = ReadSkins(downloadData, m_SelectedIslandSkin, m_IslandSkinUnlocks);
    Save(SaveFileType::ISLAND_CUSTOMIZATION);
    return isWhole;
}

bool UserData::LoadIslandHeadSkinDataFromServer(std::string_view downloadData) {
    const bool isWhole = ReadSkins(downloadData, m_SelectedIslandHeadSkin, m_IslandHeadSkinUnlocks);
    Save(SaveFileType::ISLAND_HEAD_CUSTOMIZATION);
    return isWhole;
}

bool UserData::LoadFacilitiesPrestigeLevelDataFromServer(std::string_view downloadData) {
    SaveTextReader fields(downloadData, " ");
    // The position in the text is the index of the facility. A short text leaves the later levels
    // unchanged, and extra fields are ignored.
    for (int i = 0; i < kStoredFacilityCount && !fields.IsAtEnd(); ++i) {
        if (!fields.Read(m_FacilitiesPrestigeLevel[i]))
            return false;
        Preferences().SetFacilityPrestigeLevel(i, m_FacilitiesPrestigeLevel[i]);
    }
    return true;
}

} // namespace plink
