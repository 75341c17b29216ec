/*
 * Builds the table of stored values, checks it and turns names into table indexes. Initialise and
 * DeleteAllData both end in LoadCache, which replaces a store whose number or time texts cannot be
 * read and then builds the table anew. Access by facility name or quest id first searches a fixed
 * list, where -1 means unknown. The language, the active skins and the social network are checked
 * as they are read, so a stored number out of range falls back to a fixed value.
 */
#include "player_data/preferences/PlayerPreferenceInterface.h"

#include "foundation/Logging.h"
#include "foundation/text/Strings.h"
#include "foundation/utilities/EnumNames.h"
#include "platform/Platform.h"
#include "platform/storage/PreferenceStore.h"
#include "player_data/account/UserId.h"
#include "player_data/saves/SaveText.h"

#include <algorithm>
#include <fmt/format.h>

namespace plink {

namespace {

// Compares whole texts, case included, and the first match wins. In a list of A, B and C, C gives
// 2 while c gives -1.
int IndexIn(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// True, with an error in the operation's name, for the index of an unknown item.
bool IsUnknown(int index, std::string_view operation) {
    if (index < 0)
        Logging::LogError(fmt::format("[PlayerPreferenceInterface] [{}] WTF", operation));
    return index < 0;
}

// Were kStoredSkins 10, then 9 would stay 9, while 10 and -5 would both become -1.
int StoredSkinIndex(int stored) {
    constexpr int kNoSkin = -1;
    return stored >= kNoSkin && stored < kStoredSkins ? stored : kNoSkin;
}

// The key of a stored value that its reader cannot take whole, if there is one. Big numbers and times are kept as
// texts, and a number read from part of one ("1.2.3.x" as 1.002M) would pass damage off as progress.
std::optional<std::string> UnreadableKey(const PreferenceTable& values) {
    // Pointers rather than copies, so that the failing entry can still name its key. They hold
    // only as long as the table does.
    std::vector<const CachedPreference<std::string>*> numbers = {&values.rudarValue, &values.passiveRateValue};
    for (const CachedPreference<std::string>& value : values.achievementRudarValue.Items())
        numbers.push_back(&value);
    for (const CachedPreference<std::string>* number : numbers) {
        if (!IsStoredNumber(number->Get()))
            return number->Key();
    }
    // A time that was never stored is empty.
    for (const CachedPreference<std::string>* time : {&values.lastUpdated, &values.dailyResetTime}) {
        if (!time->Get().empty() && !Strings::ParseDouble(time->Get()))
            return time->Key();
    }
    return std::nullopt;
}

} // namespace

PlayerPreferenceInterface::PlayerPreferenceInterface() = default;
PlayerPreferenceInterface::~PlayerPreferenceInterface() = default;

void PlayerPreferenceInterface::Initialise() {
    KeepFirstPersistent();
    LoadCache();
}

void PlayerPreferenceInterface::OnEnable() {
    RegisterInstance();
    Platform::OnBeforeCommit().Add(this, &PlayerPreferenceInterface::FlushQueuedWrites);
}

void PlayerPreferenceInterface::OnDisable() {
    // Once the handler is removed no commit empties the queue, so whatever still waits is written
    // now.
    FlushQueuedWrites();
    Platform::OnBeforeCommit().Remove(this, &PlayerPreferenceInterface::FlushQueuedWrites);
}

void PlayerPreferenceInterface::LoadCache() {
    m_Values = std::make_unique<PreferenceTable>(m_Queue);
    PreferenceStore& store = Platform::Preferences();
    // Such a store is damaged, like one that cannot be opened, and goes the same way.
    if (const std::optional<std::string> key = UnreadableKey(*m_Values)) {
        store.ReplaceDamaged(*key + " does not hold a value that can be read");
        // The first table was filled from the damaged store, so the values are read again from
        // what the store holds after the replacement.
        m_Values = std::make_unique<PreferenceTable>(m_Queue);
    }
    // Asked of the store itself, because the table gives a default for a missing id and so cannot
    // show whether one was stored.
    m_CacheIsUserIDLocallyStored = store.HasKey(m_Values->userId.Key());
    // A first start is in English, whatever the device's language.
    if (!store.HasKey(m_Values->language.Key()))
        store.SetInt(m_Values->language.Key(), m_Values->language.Get());
}

void PlayerPreferenceInterface::FlushQueuedWrites() {
    // Comes before the flush, so that a value set by a listener still joins this batch. Raised
    // afterwards, it would leave such a value waiting for the next one.
    OnBeforeFlush.Raise();
    m_Queue.Flush();
}

void PlayerPreferenceInterface::DeleteAllData() {
    // Read while the old table still holds the player's choice. It goes through the range check,
    // so a damaged number is carried over as English.
    const LanguageEnum language = GetLanguagePref();
    m_Queue.DeleteAll();
    // Written straight to the store, and before LoadCache, which would otherwise find no language
    // key and store the default in its place.
    Platform::Preferences().SetInt(m_Values->language.Key(), static_cast<int>(language));
    LoadCache();
}

void PlayerPreferenceInterface::ResetAsNew() {
    SetMusicStatus(true);
    SetSfxStatus(true);
}

// The reverse of GetCachedIndexFromAchievementID: 0 gives the first stored id. An index below 0 or
// past the end is logged and gives an empty text.
std::string_view PlayerPreferenceInterface::GetAchievementNameFromID(int index) {
    if (index >= 0 && index < std::ssize(kStoredAchievementIds))
        return kStoredAchievementIds[index];
    Logging::LogError("[GetAchievementNameFromID] UNSUPPORTED ACHIEVEMENT ID");
    return {};
}

int PlayerPreferenceInterface::GetCachedIndexFromAchievementID(std::string_view id) {
    const int index = IndexIn(kStoredAchievementIds, id);
    if (index < 0)
        Logging::LogError("[GetCachedIndexFromAchievementID] UNSUPPORTED ACHIEVEMENT TYPE");
    return index;
}

int PlayerPreferenceInterface::GetIndexFromDailyAchievementProgress(std::string_view id) {
    const int index = IndexIn(kStoredDailyAchievementIds, id);
    if (index < 0)
        Logging::LogError("[GetIndexFromDailyAchievementProgress] UNSUPPORTED DAILY QUEST TYPE");
    return index;
}

int PlayerPreferenceInterface::GetQuestIndexFromName(std::string_view id) {
    return IndexIn(kStoredQuestIds, id);
}

int PlayerPreferenceInterface::GetFacilitiesIndexFromName(std::string_view name) {
    return IndexIn(kStoredFacilityNames, name);
}

LanguageEnum PlayerPreferenceInterface::GetLanguagePref() const {
    // The range is checked before the cast, so no value outside the enum leaves here. COUNT itself
    // is already out of range and reads as EN.
    const int stored = m_Values->language.Get();
    return stored >= 0 && stored < static_cast<int>(LanguageEnum::COUNT) ? LanguageEnum{stored} : LanguageEnum::EN;
}

int PlayerPreferenceInterface::GetActiveIslandSkinIndex() const {
    return StoredSkinIndex(m_Values->islandSkin.Get());
}

int PlayerPreferenceInterface::GetActiveIslandHeadSkinIndex() const {
    return StoredSkinIndex(m_Values->headSkin.Get());
}

void PlayerPreferenceInterface::SetLanguagePref(LanguageEnum lang) {
    m_Values->language.Set(static_cast<int>(lang));
    // Happens on every call, also when the language set is the one already in use.
    m_Values->viewedPatchNotes.Delete();
}

void PlayerPreferenceInterface::SetPlayerUserID(std::string userID) {
    m_Values->userId.Set(std::move(userID));
    // LoadCache asks the store for this only when it builds the table, so it is updated by hand
    // here. It turns true while the write may still be in the queue.
    m_CacheIsUserIDLocallyStored = true;
}

void PlayerPreferenceInterface::SetVerifiedAccount(std::string userId) {
    if (userId == kNoId)
        Logging::LogError("[SetVerifiedAccount] -1 account SHOULD NOT BE SET TO VERIFIED!");
    else
        m_Values->verifiedAccount.Set(std::move(userId));
}

void PlayerPreferenceInterface::SetLastEnv(eHost env) {
    // Kept by name and not by number, so reordering the eHost values leaves stored texts valid,
    // while renaming one does not.
    m_Values->lastEnv.Set(NameOf(env));
}

SocialNetworkEnum PlayerPreferenceInterface::GetSocialLoginType() const {
    // A stored number that matches no network gives an empty optional, and so reads as NONE.
    return EnumFromInt<SocialNetworkEnum>(m_Values->socialType.Get()).value_or(SocialNetworkEnum::NONE);
}

void PlayerPreferenceInterface::SetSocialLogin(SocialNetworkEnum type, std::string id) {
    m_Values->socialType.Set(static_cast<int>(type));
    m_Values->socialId.Set(std::move(id));
}

void PlayerPreferenceInterface::SetFBAccessToken(std::string accessToken, int expiryTimestamp) {
    m_Values->accessToken.Set(std::move(accessToken));
    m_Values->accessTokenExpiry.Set(expiryTimestamp);
}

void PlayerPreferenceInterface::ResetSocialLogin() {
    m_Values->socialType.Delete();
    m_Values->socialId.Delete();
    m_Values->accessToken.Delete();
    m_Values->accessTokenExpiry.Delete();
}

void PlayerPreferenceInterface::ResetSeasonalCalendar(int newCalendarId) {
    SetSeasonalCalendarId(newCalendarId);
    SetLastSeasonalCalendarDay(0);
    SetLastCollectedSeasonalCalendarDate("");
}

int PlayerPreferenceInterface::GetFacilityLevel(std::string_view name) const {
    const int index = GetFacilitiesIndexFromName(name);
    // IsUnknown both logs and decides, so the table is never asked for index -1.
    return IsUnknown(index, "GetFacilityLevel") ? -1 : m_Values->facilityLevel.Get(index);
}

void PlayerPreferenceInterface::SetFacilityLevel(std::string_view name, int level) {
    if (const int index = GetFacilitiesIndexFromName(name); !IsUnknown(index, "SetFacilityLevel"))
        m_Values->facilityLevel.Set(index, level);
}

int PlayerPreferenceInterface::GetFacilitySkin(std::string_view name) const {
    const int index = GetFacilitiesIndexFromName(name);
    return IsUnknown(index, "GetFacilitySkin") ? -1 : m_Values->facilitySkin.Get(index);
}

void PlayerPreferenceInterface::SetFacilitySkin(std::string_view name, int skin) {
    if (const int index = GetFacilitiesIndexFromName(name); !IsUnknown(index, "SetFacilitySkin"))
        m_Values->facilitySkin.Set(index, skin);
}

int PlayerPreferenceInterface::GetQuestProgress(std::string_view questID) const {
    const int index = GetQuestIndexFromName(questID);
    return IsUnknown(index, "GetQuestProgress") ? -1 : m_Values->questCompletions.Get(index);
}

void PlayerPreferenceInterface::SetQuestProgress(std::string_view questID, int timesCompleted) {
    // The lookup itself is silent. IsUnknown logs an id that is not in the list, and the write is
    // then dropped.
    if (const int index = GetQuestIndexFromName(questID); !IsUnknown(index, "SetQuestProgress"))
        m_Values->questCompletions.Set(index, timesCompleted);
}

} // namespace plink
