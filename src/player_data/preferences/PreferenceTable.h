/*
 * Declares the cached preferences as members whose initializers hold the key and the default, so
 * that constructing the table is all it takes to set them up. Single values are made directly from
 * the queue, while families go through IntFamily or TextFamily with a list of items. All of them
 * share the one queue, which is how their writes can end up in the same Flush. A new preference
 * needs only a new member here, placed below the queue.
 */
#pragma once

#include "player_data/preferences/CachedPreference.h"
#include "player_data/preferences/PreferenceItems.h"

#include <initializer_list>

namespace plink {

// Every key of the cached preference store, with its type and its default. Making the table reads them all from the
// device. In the key of a family, "{}" stands for the item. Players' saves rest on these texts: never change one.
struct PreferenceTable {
    using Int = CachedPreference<int>;
    using Float = CachedPreference<float>;
    using Text = CachedPreference<std::string>;
    using Ints = CachedPreferenceFamily<int>;
    using Texts = CachedPreferenceFamily<std::string>;

    // The table keeps a reference, so the queue must outlive it.
    explicit PreferenceTable(PreferenceQueue& writeQueue);

    // Must stay the first data member. Members are initialized in the order of their declaration,
    // and the initializers below use this reference, some of them through IntFamily and
    // TextFamily.
    PreferenceQueue& queue;

    // Settings
    Int music{queue, "MUSIC_STATUS", 1};
    Int sfx{queue, "SFX_STATUS", 1};
    static constexpr std::string_view kLanguageKey = "LANGUAGE";
    Int language{queue, kLanguageKey, 0};
    Text viewedPatchNotes{queue, "viewedPatchNotes", ""};
    Int privacyPolicyRead{queue, "privacy_policy_read", 0};

    // The account
    Text userId{queue, "gameUID", ""};
    Text verifiedAccount{queue, "verifiedAccount", ""};
    Int isTempAccount{queue, "isCurrentlyTempAccount", 0};
    Text lastEnv{queue, "lastEnvConnect", ""};
    Int isUdidSaved{queue, "isUdidSaved", 0};
    Int offlineMode{queue, "offline_mode", 0};
    Int recoveryStatus{queue, "recoveryStatus", 0};
    Int socialType{queue, "SocialLinkType", 0};
    Text socialId{queue, "SocialLinkId", ""};
    // This key and that of cloudAuthId go to the credential store. PreferenceQueue recognizes them
    // by comparing the text, so both are taken from its constants. The expiry below is an ordinary
    // preference.
    Text accessToken{queue, PreferenceQueue::kAccessTokenKey, ""};
    Int accessTokenExpiry{queue, "FBAccessTokenExpiry", -1};
    Text cloudAuthId{queue, PreferenceQueue::kCloudAuthIdKey, ""};
    Ints cloudLastSaved = IntFamily("local_Cloud_{}", SaveKinds(), -1);
    Ints cloudPending = IntFamily("local_CloudPending_{}", SaveKinds(), 0);

    // The player record, as last saved
    Text playerName{queue, "local_UserName", "New User"};
    Int hqLevel{queue, "HQLVL", 1};
    Int exp{queue, "local_Exp", 0};
    // The amount is split over two keys, a text and an integer exponent. Change both together, or
    // the next start pairs a new value with an old exponent.
    Text rudarValue{queue, "local_Rudar_Value", "0"};
    Int rudarExponent{queue, "local_Rudar_Exponent", 0};
    Int gems{queue, "local_Gems", 0};
    Text passiveRateValue{queue, "local_LastUpdatedPassiveRate_Value", "0"};
    Int passiveRateExponent{queue, "local_LastUpdatedPassiveRate_Exponent", 0};
    Int buildingsBought{queue, "local_totalBuildingBoughtCount", 0};
    Int buildingsPlaced{queue, "local_totalBuildingPlacedCount", 0};
    Int troopsBought{queue, "local_totalTroopBoughtCount", 0};
    Int troopsPlaced{queue, "local_totalTroopPlacedCount", 0};
    Text lastUpdated{queue, "local_LastUpdated", ""};
    Ints seasonalCurrency = IntFamily("seasonal_currency_{}", Seasons(), 0);

    // Skins
    Int islandSkin{queue, "island_skin_active_index", -1};
    Ints islandSkinUnlocked = IntFamily("island_skin_unlocked_{}", Numbers(kStoredSkins), 0);
    Int headSkin{queue, "island_head_skin_active_index", -1};
    Ints headSkinUnlocked = IntFamily("island_head_skin_unlocked_{}", Numbers(kStoredSkins), 0);

    // Facilities
    Ints facilityLevel = IntFamily("{}", Facilities(), 0);
    Ints facilitySkin = IntFamily("{}Skin", Facilities(), 0);
    // Keyed by number, unlike the two families above, which are keyed by name.
    Ints facilityPrestigeLevel = IntFamily("facility_{}_prestige_level", Numbers(kStoredFacilityCount), 0);

    // Prestige
    Int availableSparks{queue, "available_prestige_currency", 0};
    Int lifetimeSparks{queue, "lifetime_prestige_currency", 0};
    Int prestigesDone{queue, "number_of_prestiges", 0};
    // The default is the text "NoData", so testing for an empty string does not detect a missing
    // date.
    Text prestigeDatetime{queue, "prestige_cooldown_datetime", "NoData"};
    Float prestigeCooldownLeft{queue, "prestige_cooldown_timeleft", 0.0f};

    // Boosts
    Ints boostLevel = IntFamily("{}_Level", Boosts(), 0);
    Ints boostActiveEnd = IntFamily("{}_ActiveEndTimeStamp", Boosts(), 0);
    Ints boostCooldownEnd = IntFamily("{}_CooldownEndTimeStamp", Boosts(), 0);
    Int boostedVaziRate{queue, "local_BoostVaziVal", 0};

    // Advertisements, the shop and raids
    Int adCooldownEnd{queue, "AdResetCooldownEndTimeStamp", 0};
    Int shopAdCooldownEnd{queue, "ShopAdResetCooldownEndTimeStamp", 0};
    Int adsAvailable{queue, "AdsAvailable", 3};
    Text shopAdPausedTime{queue, "ShopAdPausedTime", "NoData"};
    // A default of -1 lets a missing key be told from a stored 0.
    Float shopAdCooldownLeft{queue, "ShopAdCooldownTime", -1.0f};
    Int starterPackPurchased{queue, "starter_pack_purchased", 0};
    Float pirateEventTime{queue, "local_timeToNextPirateEvent", 0.0f};

    // Calendars
    Int calendarId{queue, "local_calendarId", 1001};
    Int calendarDay{queue, "local_calendarDay", 0};
    Text calendarDate{queue, "local_lastCollectedCalendarDate", ""};
    Int seasonalCalendarId{queue, "local_seasonalCalendarId", 2001};
    Int seasonalCalendarDay{queue, "local_seasonalCalendarDay", 0};
    Text seasonalCalendarDate{queue, "local_lastCollectedSeasonalCalendarDate", ""};

    // Quests
    Ints questCompletions = IntFamily("{}_COMPLETED_TIMES", Quests(), 0);
    Texts activeQuest = TextFamily("QUESTSLOT_{}", Numbers(kActiveQuestSlots), "");
    Ints storyQuest = IntFamily("STORYQUESTSLOT_{}", Numbers(kStoredStorySlots), 0);
    Int chainStatus{queue, "QUESTCHAIN_STATUS", 0};
    Int chainProgress{queue, "QUESTCHAIN_PROGRESS", 0};
    // Starts at 1 while the progress starts at 0, so the defaults do not look like a chain that
    // has reached its goal.
    Int chainRequired{queue, "QUESTCHAIN_REQUIRED_NUMBER", 1};
    Int chainsCompleted{queue, "QUESTCHAIN_COMPLETED", 0};
    Int chainRewardsClaimed{queue, "QUESTCHAIN_REWARD_CLAIMED", 0};

    // Achievements
    Ints achievementLevel = IntFamily("{}_CATEGORYLEVEL", Achievements(), 0);
    // The exception agrees with hqLevel, whose default is also 1.
    Ints achievementProgress = IntFamily("{}_ACHIEVEMENTPROGRESS", Achievements(), 0, {{"REACH_HQLEVEL", 1}});
    // Forms a pair with the exponent below, as rudarValue does with rudarExponent.
    Texts achievementRudarValue = TextFamily("{}_VALUE", Achievements(), "0");
    Ints achievementRudarExponent = IntFamily("{}_EXPONENT", Achievements(), 0);
    Ints achievementCleared = IntFamily("{}_ALLSTAGESCLEARED", Achievements(), 0);
    Ints dailyProgress = IntFamily("{}_DAILYACHIEVEMENTPROGRESS", Dailies(), 0);
    Ints dailyCleared = IntFamily("{}_DAILYACHIEVEMENTCLEARED", Dailies(), 0);
    Text dailyDate{queue, "local_lastDailyAchievementDate", ""};
    Text dailyResetTime{queue, "local_lastDailyAchievementResetTimestamp", ""};

private:
    using Items = std::vector<std::string>;
    // Items whose default is not their family's.
    using Exceptions = std::initializer_list<std::pair<std::string_view, int>>;

    // The key must contain "{}", or all items would share one key. The exceptions are a view of a
    // temporary array that lasts only for the call, so they must not be kept.
    Ints IntFamily(std::string_view key, const Items& items, int fallback, Exceptions exceptions = {});
    Texts TextFamily(std::string_view key, const Items& items, const std::string& fallback);

    // The makers of item lists are static and need nothing from the table, so initializers may
    // call them while it is still being built.
    static Items Numbers(int count);
    static Items SaveKinds();
    static Items Seasons();
    static Items Boosts();
    static Items Facilities();
    static Items Quests();
    static Items Achievements();
    static Items Dailies();
};

} // namespace plink
