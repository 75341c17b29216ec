/*
 * Gives typed access to the settings, account data and progress that the game stores on the
 * device. Getters read the table in m_Values and setters change it, while m_Queue collects the
 * writes until a flush. Initialise has to run first, because it builds that table. Entries that
 * come in groups are reached by name, index, enum value or slot, and the static lookups turn names
 * into indexes. Cooldowns, dates and counters are stored as given: nothing here makes them run,
 * compares them or resets them by itself, so that is up to the callers.
 */
#pragma once

#include "economy/boosts/BoostType.h"
#include "economy/shops/CurrentSeason.h"
#include "foundation/Singleton.h"
#include "foundation/text/LanguageEnum.h"
#include "player_data/account/RecoveryModeEnum.h"
#include "player_data/account/SocialNetworkEnum.h"
#include "player_data/cloud/eHost.h"
#include "player_data/preferences/PreferenceTable.h"
#include "player_data/saves/SaveFileType.h"

#include <memory>

namespace plink {

// What the game keeps on the device, apart from the two item files. Every value is read into memory once, at start-up.
// A setter changes the value in memory at once and queues the write, and the frame's writes reach the device together.
// The keys and their defaults are in PreferenceTable. The one instance outlives every scene.
class PlayerPreferenceInterface : public Singleton<PlayerPreferenceInterface> {
public:
    PlayerPreferenceInterface();
    ~PlayerPreferenceInterface() override;

    // Loading also checks: if a big number or a time in the store cannot be read, the whole store
    // is replaced before the first value is handed out.
    void Initialise() override;
    // Ties FlushQueuedWrites to the platform's commit. Until then a changed value is visible in
    // memory but waits in the queue.
    void OnEnable() override;
    void OnDisable() override;

    // Runs by itself at the end of every frame, and when the game is left.
    void FlushQueuedWrites();
    // Raised as a flush begins, so that whatever belongs with the queued writes can join them.
    Event<> OnBeforeFlush;

    // Empties the device's store, the values of PlayerPreference and the credentials included, and returns every value
    // to its default. Only the language stays.
    void DeleteAllData();
    // Switches music and sound effects on.
    void ResetAsNew();

    // --- Items. The first three report an unknown one as an error; an unknown index is -1.

    static std::string_view GetAchievementNameFromID(int index);
    static int GetCachedIndexFromAchievementID(std::string_view id);
    // Searches a list of its own. Its indexes fit the daily entries only and must not be mixed
    // with those of GetCachedIndexFromAchievementID, even for an id that looks alike.
    static int GetIndexFromDailyAchievementProgress(std::string_view id);
    // Logs nothing for an unknown id, and neither does the facility lookup below, so a caller has
    // to test for -1 itself.
    static int GetQuestIndexFromName(std::string_view id);
    static int GetFacilitiesIndexFromName(std::string_view name);

    // --- Settings

    bool IsMusicOn() const { return m_Values->music.Get() == 1; }
    // The bool is stored as 1 or 0. The getters of such flags compare with 1, so any other stored
    // number, 2 for instance, reads as off.
    void SetMusicStatus(bool isOn) { m_Values->music.Set(isOn); }
    bool IsSfxOn() const { return m_Values->sfx.Get() == 1; }
    void SetSfxStatus(bool isOn) { m_Values->sfx.Set(isOn); }
    LanguageEnum GetLanguagePref() const;
    // From the next start on, the patch notes count as not seen.
    void SetLanguagePref(LanguageEnum lang);
    // Gives a version and not a yes or no, so the caller compares it with the one running. Like
    // the other text getters it returns a reference into the table: copy the text if it has to
    // outlast a setter call or DeleteAllData.
    const std::string& GetViewedPatchNotes() const { return m_Values->viewedPatchNotes.Get(); }
    // Text setters take their argument by value and move it on, so a caller that passes a
    // temporary or uses std::move pays for no copy.
    void SetViewedPatchNotes(std::string appVersion) { m_Values->viewedPatchNotes.Set(std::move(appVersion)); }
    bool GetPrivacyPolicyRead() const { return m_Values->privacyPolicyRead.Get() == 1; }
    void SetPrivacyPolicyRead(bool isRead) { m_Values->privacyPolicyRead.Set(isRead); }

    // --- The account

    bool IsUserIDLocallyStored() const { return m_CacheIsUserIDLocallyStored; }
    // Ask IsUserIDLocallyStored when it matters whether an id was ever stored, since for a missing
    // one this gives the table's default.
    const std::string& GetPlayerUserID() const { return m_Values->userId.Get(); }
    // Makes IsUserIDLocallyStored true from now on, whatever the text is, an empty one included.
    void SetPlayerUserID(std::string userID);
    // The user id that the cloud knows as this device's. "-1" is refused.
    const std::string& GetVerifiedAccount() const { return m_Values->verifiedAccount.Get(); }
    void SetVerifiedAccount(std::string userId);
    // The way to withdraw a verification. Passing "-1" to SetVerifiedAccount only logs an error
    // and keeps the earlier id.
    void ResetVerifiedAccount() { m_Values->verifiedAccount.Delete(); }
    bool IsPlayerTempAccount() const { return m_Values->isTempAccount.Get() == 1; }
    void SetIsPlayerTempAccount(bool isTemporary) { m_Values->isTempAccount.Set(isTemporary); }
    // The name of an eHost value, or empty.
    const std::string& GetLastEnv() const { return m_Values->lastEnv.Get(); }
    void SetLastEnv(eHost env);
    bool GetIsUdidSaved() const { return m_Values->isUdidSaved.Get() == 1; }
    void SetIsUdidSaved(bool isSaved) { m_Values->isUdidSaved.Set(isSaved); }
    bool GetIsPermanentOfflineMode() const { return m_Values->offlineMode.Get() == 1; }
    void SetIsPermanentOfflineMode(bool isOffline) { m_Values->offlineMode.Set(isOffline); }
    RecoveryModeEnum GetRecoveryModeStatus() const { return RecoveryModeEnum{m_Values->recoveryStatus.Get()}; }
    // The enum's number is what is stored, and the getter turns it straight back. Renumbering
    // RecoveryModeEnum would therefore change the meaning of what devices already hold.
    void SetRecoveryModeStatus(RecoveryModeEnum status) { m_Values->recoveryStatus.Set(static_cast<int>(status)); }
    SocialNetworkEnum GetSocialLoginType() const;
    // Empty when never linked, "-1" after an unlink.
    const std::string& GetSocialLoginId() const { return m_Values->socialId.Get(); }
    // Type and id are two entries that describe one link, so they are set in one call and no flush
    // can store one without the other.
    void SetSocialLogin(SocialNetworkEnum type, std::string id);
    const std::string& GetFBAccessToken() const { return m_Values->accessToken.Get(); }
    int GetFBAccessTokenExpiry() const { return m_Values->accessTokenExpiry.Get(); }
    // The expiry is only kept beside the token. GetFBAccessToken returns the token after that time
    // too, so the caller has to compare the two.
    void SetFBAccessToken(std::string accessToken, int expiryTimestamp);
    // Deletes the link and the token from the device.
    void ResetSocialLogin();
    const std::string& GetAuthentication() const { return m_Values->cloudAuthId.Get(); }
    void SetAuthentication(std::string authId) { m_Values->cloudAuthId.Set(std::move(authId)); }
    int GetCloudLastSavedTimestamp(SaveFileType kind) const { return m_Values->cloudLastSaved.Get(kind); }
    // Each kind of save has its own time, so recording one leaves the others as they were.
    void SetCloudLastSavedTimestamp(SaveFileType kind, int unixSeconds) {
        m_Values->cloudLastSaved.Set(kind, unixSeconds);
    }
    // Whether the kind has changes that have not reached the cloud, so that a later run can send them.
    bool IsCloudSavePending(SaveFileType kind) const { return m_Values->cloudPending.Get(kind) == 1; }
    // Sends nothing by itself. Clear the mark only once the cloud has the save: if it were cleared
    // earlier and the run ended in between, the next run would not know that something was left to
    // send.
    void SetCloudSavePending(SaveFileType kind, bool isPending) { m_Values->cloudPending.Set(kind, isPending); }

    // --- The player record, as last saved

    const std::string& GetPlayerName() const { return m_Values->playerName.Get(); }
    void SetPlayerName(std::string name) { m_Values->playerName.Set(std::move(name)); }
    int GetHQLevel() const { return m_Values->hqLevel.Get(); }
    void SetHQLevel(int level) { m_Values->hqLevel.Set(level); }
    int GetPlayerXP() const { return m_Values->exp.Get(); }
    void SetPlayerXP(int exp) { m_Values->exp.Set(exp); }
    const std::string& GetRudarValue() const { return m_Values->rudarValue.Get(); }
    // The text must be one that IsStoredNumber accepts. At the next start LoadCache takes any
    // other for damage and has the whole store replaced, not just this value.
    void SetRudarValue(std::string value) { m_Values->rudarValue.Set(std::move(value)); }
    int GetRudarExponent() const { return m_Values->rudarExponent.Get(); }
    // Value and exponent are two entries for one amount, so set both before the next flush. With
    // the value left at 1.5, a change of the exponent from 3 to 6 makes it a different amount.
    void SetRudarExponent(int exponent) { m_Values->rudarExponent.Set(exponent); }
    int GetGems() const { return m_Values->gems.Get(); }
    void SetGems(int gems) { m_Values->gems.Set(gems); }
    const std::string& GetPassiveRateValue() const { return m_Values->passiveRateValue.Get(); }
    // Checked at start-up like the Rudar value, with the same result for a text that is not a
    // number.
    void SetPassiveRateValue(std::string value) { m_Values->passiveRateValue.Set(std::move(value)); }
    int GetPassiveRateExponent() const { return m_Values->passiveRateExponent.Get(); }
    void SetPassiveRateExponent(int exponent) { m_Values->passiveRateExponent.Set(exponent); }
    int GetTotalBuildingBoughtCount() const { return m_Values->buildingsBought.Get(); }
    // Bought and placed are counted apart, here and for troops: five bought and three placed are
    // stored as 5 and 3. The caller updates each of them.
    void SetTotalBuildingBoughtCount(int count) { m_Values->buildingsBought.Set(count); }
    int GetTotalBuildingPlacedCount() const { return m_Values->buildingsPlaced.Get(); }
    void SetTotalBuildingPlacedCount(int count) { m_Values->buildingsPlaced.Set(count); }
    int GetTotalTroopBoughtCount() const { return m_Values->troopsBought.Get(); }
    void SetTotalTroopBoughtCount(int count) { m_Values->troopsBought.Set(count); }
    int GetTotalTroopPlacedCount() const { return m_Values->troopsPlaced.Get(); }
    void SetTotalTroopPlacedCount(int count) { m_Values->troopsPlaced.Set(count); }
    const std::string& GetLastUpdatedTimeStamp() const { return m_Values->lastUpdated.Get(); }
    // Must be empty or a number written as text. Empty stands for a time never stored, while a
    // word such as "soon" would have the store replaced at the next start.
    void SetLastUpdatedTimeStamp(std::string unixSeconds) { m_Values->lastUpdated.Set(std::move(unixSeconds)); }
    int GetSeasonalCurrency(CurrentSeason season) const { return m_Values->seasonalCurrency.Get(season); }
    void SetSeasonalCurrency(CurrentSeason season, int amount) { m_Values->seasonalCurrency.Set(season, amount); }

    // --- Skins

    // -1, none chosen, also for an index that no save may hold.
    int GetActiveIslandSkinIndex() const;
    // Stores the index as given. The range is applied on reading, so one that is too high is kept
    // but comes back as -1.
    void SetActiveIslandSkinIndex(int index) { m_Values->islandSkin.Set(index); }
    int GetIslandSkinUnlocked(int index) const { return m_Values->islandSkinUnlocked.Get(index); }
    // Unlocking does not put the skin on, and choosing a skin does not look at this entry. The
    // caller brings the two together.
    void SetIslandSkinUnlocked(int index, int value) { m_Values->islandSkinUnlocked.Set(index, value); }
    int GetActiveIslandHeadSkinIndex() const;
    void SetActiveIslandHeadSkinIndex(int index) { m_Values->headSkin.Set(index); }
    int GetIslandHeadSkinUnlocked(int index) const { return m_Values->headSkinUnlocked.Get(index); }
    void SetIslandHeadSkinUnlocked(int index, int value) { m_Values->headSkinUnlocked.Set(index, value); }

    // --- Facilities

    // A name that is not a facility's is an error, and reads as -1.
    int GetFacilityLevel(std::string_view name) const;
    // An unknown name is logged and changes nothing.
    void SetFacilityLevel(std::string_view name, int level);
    int GetFacilitySkin(std::string_view name) const;
    void SetFacilitySkin(std::string_view name, int skin);
    // Takes an index where the level and the skin take a name. GetFacilitiesIndexFromName supplies
    // it, and its -1 for an unknown name has to be caught before the call.
    int GetFacilityPrestigeLevel(int index) const { return m_Values->facilityPrestigeLevel.Get(index); }
    void SetFacilityPrestigeLevel(int index, int level) { m_Values->facilityPrestigeLevel.Set(index, level); }

    // --- Prestige

    int GetAvailablePrestigeCurrency() const { return m_Values->availableSparks.Get(); }
    // Leaves the lifetime amount alone. A caller that wants both to change calls both setters.
    void SetAvailablePrestigeCurrency(int sparks) { m_Values->availableSparks.Set(sparks); }
    int GetLifetimePrestigeCurrency() const { return m_Values->lifetimeSparks.Get(); }
    void SetLifetimePrestigeCurrency(int sparks) { m_Values->lifetimeSparks.Set(sparks); }
    int GetNumberOfPrestigeDone() const { return m_Values->prestigesDone.Get(); }
    void SetNumberOfPrestigeDone(int count) { m_Values->prestigesDone.Set(count); }
    const std::string& GetPrestigeDatetime() const { return m_Values->prestigeDatetime.Get(); }
    // This text is not among those checked at start-up, so whoever unpacks it has to cope with one
    // that does not parse.
    void SetPrestigeDatetime(std::string packedTime) { m_Values->prestigeDatetime.Set(std::move(packedTime)); }
    float GetPrestigeCooldownLeft() const { return m_Values->prestigeCooldownLeft.Get(); }
    // A length of time, while the boosts below store the moment at which they end. It stays at the
    // number last set until a caller stores a smaller one.
    void SetPrestigeCooldownLeft(float seconds) { m_Values->prestigeCooldownLeft.Set(seconds); }

    // --- Boosts

    int GetBoostLevel(BoostType type) const { return m_Values->boostLevel.Get(type); }
    void SetBoostLevel(BoostType type, int level) { m_Values->boostLevel.Set(type, level); }
    int GetBoostActiveEndTimestamp(BoostType type) const { return m_Values->boostActiveEnd.Get(type); }
    // A moment in Unix seconds, so the time left is this minus the present: with an end of 1000
    // and a present of 990, 10 seconds remain. It stays stored after it has passed, so a caller
    // must compare it and not merely test for 0.
    void SetBoostActiveEndTimestamp(BoostType type, int unixSeconds) {
        m_Values->boostActiveEnd.Set(type, unixSeconds);
    }
    int GetBoostCooldownEndTimestamp(BoostType type) const { return m_Values->boostCooldownEnd.Get(type); }
    void SetBoostCooldownEndTimestamp(BoostType type, int unixSeconds) {
        m_Values->boostCooldownEnd.Set(type, unixSeconds);
    }
    int GetBoostedVaziRateVal() const { return m_Values->boostedVaziRate.Get(); }
    void SetBoostedVaziRateVal(int effect) { m_Values->boostedVaziRate.Set(effect); }

    // --- Advertisements, the shop and raids

    int GetAdCooldownEndTimeStamp() const { return m_Values->adCooldownEnd.Get(); }
    void SetAdCooldownEndTimeStamp(int unixSeconds) { m_Values->adCooldownEnd.Set(unixSeconds); }
    int GetShopAdCooldownEndTimeStamp() const { return m_Values->shopAdCooldownEnd.Get(); }
    void SetShopAdCooldownEndTimeStamp(int unixSeconds) { m_Values->shopAdCooldownEnd.Set(unixSeconds); }
    int GetCurrentAdsAvailable() const { return m_Values->adsAvailable.Get(); }
    void SetCurrentAdsAvailable(int count) { m_Values->adsAvailable.Set(count); }
    const std::string& GetShopAdPausedTime() const { return m_Values->shopAdPausedTime.Get(); }
    void SetShopAdPausedTime(std::string packedTime) { m_Values->shopAdPausedTime.Set(std::move(packedTime)); }
    float GetAdsCooldownTimeLeft() const { return m_Values->shopAdCooldownLeft.Get(); }
    // Belongs to the shop's advertisement, as its entry shows, and not to the cooldown that
    // SetAdCooldownEndTimeStamp stores.
    void SetAdsCooldownTimeLeft(float seconds) { m_Values->shopAdCooldownLeft.Set(seconds); }
    int GetStarterPackPurchased() const { return m_Values->starterPackPurchased.Get(); }
    // Kept as a plain number. Unlike the flags that are read as bool, it is not compared with 1
    // here, so the caller decides what counts as purchased.
    void SetStarterPackPurchased(int purchased) { m_Values->starterPackPurchased.Set(purchased); }
    float GetTimeToNextPirateEventTime() const { return m_Values->pirateEventTime.Get(); }
    // A number of seconds and not a clock time, in spite of the name.
    void SetTimeToNextPirateEventTime(float seconds) { m_Values->pirateEventTime.Set(seconds); }

    // --- Calendars

    int GetCalendarId() const { return m_Values->calendarId.Get(); }
    // Leaves the day and date of the previous calendar in place. ResetSeasonalCalendar changes all
    // three for the seasonal one, but here the caller sets each itself.
    void SetCalendarId(int id) { m_Values->calendarId.Set(id); }
    int GetLastCalendarDay() const { return m_Values->calendarDay.Get(); }
    void SetLastCalendarDay(int day) { m_Values->calendarDay.Set(day); }
    const std::string& GetLastCollectedCalendarDate() const { return m_Values->calendarDate.Get(); }
    void SetLastCollectedCalendarDate(std::string shortDate) { m_Values->calendarDate.Set(std::move(shortDate)); }
    int GetSeasonalCalendarId() const { return m_Values->seasonalCalendarId.Get(); }
    void SetSeasonalCalendarId(int id) { m_Values->seasonalCalendarId.Set(id); }
    int GetLastSeasonalCalendarDay() const { return m_Values->seasonalCalendarDay.Get(); }
    void SetLastSeasonalCalendarDay(int day) { m_Values->seasonalCalendarDay.Set(day); }
    const std::string& GetLastCollectedSeasonalCalendarDate() const { return m_Values->seasonalCalendarDate.Get(); }
    // Stored as text and not checked at start-up. An empty text means that nothing has been
    // collected yet.
    void SetLastCollectedSeasonalCalendarDate(std::string shortDate) {
        m_Values->seasonalCalendarDate.Set(std::move(shortDate));
    }
    // Starts that calendar with nothing collected.
    void ResetSeasonalCalendar(int newCalendarId);

    // --- Quests

    // An id that is not a stored quest's is an error, and reads as -1.
    int GetQuestProgress(std::string_view questID) const;
    // An unknown id is logged and the count is dropped, so a new quest must be in the stored list
    // before its progress can be kept.
    void SetQuestProgress(std::string_view questID, int timesCompleted);
    const std::string& GetCurrentActiveQuestIndex(int slot) const { return m_Values->activeQuest.Get(slot); }
    void SetCurrentActiveQuestIndex(int slot, std::string questId) {
        m_Values->activeQuest.Set(slot, std::move(questId));
    }
    int GetCurrentStoryActiveQuestIndex(int slot) const { return m_Values->storyQuest.Get(slot); }
    // Holds a stage number, where the slots above hold a quest id as text. Slot 0 here and slot 0
    // there are different entries.
    void SetCurrentStoryActiveQuestIndex(int slot, int stage) { m_Values->storyQuest.Set(slot, stage); }
    int GetQuestChainStatus() const { return m_Values->chainStatus.Get(); }
    void SetQuestChainStatus(int status) { m_Values->chainStatus.Set(status); }
    int GetQuestChainProgress() const { return m_Values->chainProgress.Get(); }
    // Is not compared with the required number: when 5 of 5 are reached, the status and the
    // completed total stay as they are until the caller sets them.
    void SetQuestChainProgress(int count) { m_Values->chainProgress.Set(count); }
    int GetQuestChainRequiredNumber() const { return m_Values->chainRequired.Get(); }
    void SetQuestChainRequiredNumber(int count) { m_Values->chainRequired.Set(count); }
    int GetQuestChainCompletedTotal() const { return m_Values->chainsCompleted.Get(); }
    void SetQuestChainCompletedTotal(int count) { m_Values->chainsCompleted.Set(count); }
    int GetQuestChainRewardClaimed() const { return m_Values->chainRewardsClaimed.Get(); }
    void SetQuestChainRewardClaimed(int count) { m_Values->chainRewardsClaimed.Set(count); }

    // --- Achievements

    // An unknown id is an error, and reads as 0.
    int GetAchievementCategoryLevel(std::string_view id) const {
        // The lookup logs an unknown id itself, so the achievement methods do without the separate
        // check that quests and facilities need.
        return m_Values->achievementLevel.Get(GetCachedIndexFromAchievementID(id));
    }
    void SetAchievementCategoryLevel(std::string_view id, int level) {
        m_Values->achievementLevel.Set(GetCachedIndexFromAchievementID(id), level);
    }
    int GetAchievementProgress(std::string_view id) const {
        return m_Values->achievementProgress.Get(GetCachedIndexFromAchievementID(id));
    }
    void SetAchievementProgress(std::string_view id, int progress) {
        m_Values->achievementProgress.Set(GetCachedIndexFromAchievementID(id), progress);
    }
    const std::string& GetAchievementProgressRudarValue(std::string_view id) const {
        return m_Values->achievementRudarValue.Get(GetCachedIndexFromAchievementID(id));
    }
    void SetAchievementProgressRudarValue(std::string_view id, std::string value) {
        // Start-up checks this text for every stored achievement. A single one that is not a
        // number is enough to have the whole store replaced.
        m_Values->achievementRudarValue.Set(GetCachedIndexFromAchievementID(id), std::move(value));
    }
    int GetAchievementProgressRudarExponent(std::string_view id) const {
        return m_Values->achievementRudarExponent.Get(GetCachedIndexFromAchievementID(id));
    }
    void SetAchievementProgressRudarExponent(std::string_view id, int exponent) {
        // Goes with the value text of the same id. Set both, or the new exponent is read with the
        // old value.
        m_Values->achievementRudarExponent.Set(GetCachedIndexFromAchievementID(id), exponent);
    }
    int GetAchievementAllStagesCleared(std::string_view id) const {
        return m_Values->achievementCleared.Get(GetCachedIndexFromAchievementID(id));
    }
    void SetAchievementAllStagesCleared(std::string_view id, int cleared) {
        m_Values->achievementCleared.Set(GetCachedIndexFromAchievementID(id), cleared);
    }
    int GetDailyAchievementProgress(std::string_view id) const {
        return m_Values->dailyProgress.Get(GetIndexFromDailyAchievementProgress(id));
    }
    void SetDailyAchievementProgress(std::string_view id, int progress) {
        // Does not touch the cleared entry of the same id, even when the progress reaches its
        // goal.
        m_Values->dailyProgress.Set(GetIndexFromDailyAchievementProgress(id), progress);
    }
    int GetDailyAchievementCleared(std::string_view id) const {
        return m_Values->dailyCleared.Get(GetIndexFromDailyAchievementProgress(id));
    }
    void SetDailyAchievementCleared(std::string_view id, int cleared) {
        m_Values->dailyCleared.Set(GetIndexFromDailyAchievementProgress(id), cleared);
    }
    const std::string& GetLastDailyAchievementDate() const { return m_Values->dailyDate.Get(); }
    // Only notes the day. Progress and cleared entries of the day before stay until the caller
    // sets them back, id by id.
    void SetLastDailyAchievementDate(std::string shortDate) { m_Values->dailyDate.Set(std::move(shortDate)); }
    const std::string& GetDailyAchievementResetTimestamp() const { return m_Values->dailyResetTime.Get(); }
    // Must be empty or a number as text, because LoadCache checks it together with the last update
    // time.
    void SetDailyAchievementResetTimestamp(std::string unixSeconds) {
        m_Values->dailyResetTime.Set(std::move(unixSeconds));
    }

private:
    // Replaces the table, so references that the text getters handed out earlier are no longer
    // valid afterwards.
    void LoadCache();

    // Must stay declared before m_Values, which is built on it. Members are destroyed in reverse
    // order, so the queue outlives the table.
    PreferenceQueue m_Queue;
    // Null until Initialise has run, and from then on replaced only as a whole, by LoadCache.
    std::unique_ptr<PreferenceTable> m_Values;
    // Kept beside the table, which cannot tell a stored id from a default. LoadCache takes it from
    // the store and SetPlayerUserID turns it on.
    bool m_CacheIsUserIDLocallyStored = false;
};

} // namespace plink
