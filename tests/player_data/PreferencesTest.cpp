/*
 * Tests the preferences kept on the device, from single keys to a store full of damage. A setter
 * of Preferences() changes a cache at once and queues the write; a frame or a flush carries the
 * queue to the store, and the next Start reads the store again. The tests use both ends of this
 * path: they set values and look in Device(), or write straight to Device() and check what a
 * restart makes of it.
 */
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "foundation/utilities/EnumNames.h"
#include "platform/Platform.h"
#include "platform/storage/Files.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/StorageProblems.h"
#include "player_data/PlayerDataTest.h"
#include "player_data/preferences/PlayerPreference.h"

#include <climits>

namespace plink {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The constructor already starts the game, so a Start in a test is a restart on the same device.
// If that first start fails fatally, gtest does not run the test body.
class PreferencesTest : public PlayerDataTest {
protected:
    PreferencesTest() { Start(); }
    static PreferenceStore& Device() { return Platform::Preferences(); }
};

TEST_F(PreferencesTest, AWriteIsReadBackAtOnceAndReachesTheDeviceWithItsFrame) {
    Preferences().SetCurrentAdsAvailable(2);
    Preferences().SetCurrentAdsAvailable(1);
    Preferences().SetAdsCooldownTimeLeft(2.5f);
    EXPECT_EQ(Preferences().GetCurrentAdsAvailable(), 1);
    // No frame has passed, so the 1 read above came from the cache.
    EXPECT_FALSE(Device().HasKey("AdsAvailable"));

    RunFrames();
    EXPECT_EQ(Device().GetInt("AdsAvailable"), 1);
    EXPECT_EQ(Device().GetFloat("ShopAdCooldownTime"), 2.5f);
}

TEST_F(PreferencesTest, ADeletionBeatsAWriteOfTheSameFrameAndLeavesTheCacheAlone) {
    // The deletion is queued before the write and still wins on the device, while the cache keeps
    // "AB1" until the restart.
    Preferences().ResetVerifiedAccount();
    Preferences().SetVerifiedAccount("AB1");
    // Setting the language also deletes the viewed patch notes, so the "1.0" written after it in
    // the same frame is gone after the restart; the language itself stays.
    Preferences().SetLanguagePref(LanguageEnum::ZH);
    Preferences().SetViewedPatchNotes("1.0");
    RunFrames();
    EXPECT_EQ(Preferences().GetVerifiedAccount(), "AB1");
    EXPECT_EQ(Preferences().GetViewedPatchNotes(), "1.0");

    Start();
    EXPECT_EQ(Preferences().GetVerifiedAccount(), "");
    EXPECT_EQ(Preferences().GetViewedPatchNotes(), "");
    EXPECT_EQ(Preferences().GetLanguagePref(), LanguageEnum::ZH);
}

TEST_F(PreferencesTest, TheKeysOfItemsAreBuiltFromTheirNames) {
    PlayerPreferenceInterface& preferences = Preferences();
    // The counter gives each setter its own value, 101 to 115, and the key list below counts
    // through the same values. A key must therefore stand at the place of its setter:
    // "facility_21_prestige_level" is third in both and expects 103. Two swapped keys would fail.
    int value = 100;
    preferences.SetFacilityLevel("PLK_FAC_BANK", ++value);
    preferences.SetFacilitySkin("PLK_FAC_BANK", ++value);
    preferences.SetFacilityPrestigeLevel(21, ++value);
    preferences.SetBoostLevel(BoostType::BOOST_AUTOTAP, ++value);
    preferences.SetBoostActiveEndTimestamp(BoostType::BOOST_INSTANTKOINS, ++value);
    preferences.SetBoostCooldownEndTimestamp(BoostType::BOOST_ACTIVEKOINSRATE, ++value);
    preferences.SetSeasonalCurrency(CurrentSeason::CHRISTMAS, ++value);
    preferences.SetCurrentStoryActiveQuestIndex(9, ++value);
    preferences.SetQuestProgress("QUEST_09", ++value);
    preferences.SetAchievementProgress("COLLECT_KOINBUILDING", ++value);
    preferences.SetAchievementCategoryLevel("FACILITY_25", ++value);
    preferences.SetAchievementAllStagesCleared("PIRATE_SHOTDOWN", ++value);
    preferences.SetDailyAchievementCleared("DAILYQUEST_006", ++value);
    preferences.SetIslandHeadSkinUnlocked(9, ++value);
    preferences.SetCloudLastSavedTimestamp(SaveFileType::ISLAND_HEAD_CUSTOMIZATION, ++value);
    preferences.FlushQueuedWrites();

    value = 100;
    for (const char* key : {"PLK_FAC_BANK", "PLK_FAC_BANKSkin", "facility_21_prestige_level", "BOOST_AUTOTAP_Level",
                            "BOOST_INSTANTKOINS_ActiveEndTimeStamp", "BOOST_ACTIVEKOINSRATE_CooldownEndTimeStamp",
                            "seasonal_currency_CHRISTMAS", "STORYQUESTSLOT_9", "QUEST_09_COMPLETED_TIMES",
                            "COLLECT_KOINBUILDING_ACHIEVEMENTPROGRESS", "FACILITY_25_CATEGORYLEVEL",
                            "PIRATE_SHOTDOWN_ALLSTAGESCLEARED", "DAILYQUEST_006_DAILYACHIEVEMENTCLEARED",
                            "island_head_skin_unlocked_9", "local_Cloud_ISLAND_HEAD_CUSTOMIZATION"})
        EXPECT_EQ(Device().GetInt(key), ++value) << key;
}

TEST_F(PreferencesTest, UnknownItemsAreReportedAndNeverStored) {
    // Setters refuse unknown names, and getters answer with a marker, -1 for numbers and "0" for a
    // Rudar value, each with an error.
    Preferences().SetQuestProgress("QUEST_10", 3);
    EXPECT_EQ(Preferences().GetQuestProgress("QUEST_10"), -1);
    EXPECT_EQ(Preferences().GetFacilityLevel("PLK_FAC_MOON"), -1);
    EXPECT_EQ(Preferences().GetAchievementProgressRudarValue("NOTHING"), "0");
    Preferences().SetDailyAchievementProgress("DAILYQUEST_007", 1);
    Preferences().SetVerifiedAccount("-1");
    // Indices outside the range are dropped without an error: eight calls, but only six errors,
    // which ElementsAre wants in call order.
    Preferences().SetIslandSkinUnlocked(10, 1);
    Preferences().SetIslandSkinUnlocked(-1, 1);
    RunFrames();

    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("[SetQuestProgress] WTF"), HasSubstr("[GetQuestProgress] WTF"),
                            HasSubstr("[GetFacilityLevel] WTF"), HasSubstr("UNSUPPORTED ACHIEVEMENT TYPE"),
                            HasSubstr("UNSUPPORTED DAILY QUEST TYPE"), HasSubstr("SHOULD NOT BE SET TO VERIFIED")));
    for (const char* key : {"QUEST_10_COMPLETED_TIMES", "verifiedAccount", "island_skin_unlocked_10"})
        EXPECT_FALSE(Device().HasKey(key)) << key;
}

TEST_F(PreferencesTest, DeletingEverythingKeepsOnlyTheLanguage) {
    Preferences().SetLanguagePref(LanguageEnum::JA);
    Preferences().SetPlayerUserID("AB1");
    Preferences().SetSocialLogin(SocialNetworkEnum::FACEBOOK, "77");
    Preferences().SetFBAccessToken("token", 5);
    Preferences().SetAuthentication("account");
    PlayerPreference::SetTutorialHQSeen(1);
    RunFrames();
    // Everything before the frame is already in the store, while this value is still queued, so
    // the deletion has to clear both.
    Preferences().SetAchievementProgress("REACH_HQLEVEL", 30);
    Preferences().DeleteAllData();

    // Runs twice: right after the deletion it checks the cache, after the restart what the store
    // gives back. A default need not be zero: REACH_HQLEVEL starts at 1, PLK_MANUAL at 0.
    const auto expectDefaults = [&] {
        EXPECT_EQ(Preferences().GetLanguagePref(), LanguageEnum::JA);
        EXPECT_FALSE(Preferences().IsUserIDLocallyStored());
        EXPECT_EQ(Preferences().GetSocialLoginType(), SocialNetworkEnum::NONE);
        EXPECT_EQ(Preferences().GetFBAccessToken(), "");
        EXPECT_EQ(Preferences().GetAchievementProgress("REACH_HQLEVEL"), 1);
        EXPECT_EQ(Preferences().GetAchievementProgress("PLK_MANUAL"), 0);
        EXPECT_EQ(PlayerPreference::GetTutorialHQSeen(), 0);
        EXPECT_THAT(m_Sandbox.keyring, IsEmpty());
    };
    expectDefaults();
    Start();
    expectDefaults();
}

TEST_F(PreferencesTest, CredentialsSurviveARestartWithoutTouchingTheDataFolder) {
    Preferences().SetFBAccessToken("very-secret-token", 5);
    Start();
    EXPECT_EQ(Preferences().GetFBAccessToken(), "very-secret-token");

    // Quitting first lets the files reach their final state. The search looks for the token as
    // plain text, and an entry that cannot be read counts as empty.
    Quit();
    for (const auto& file : std::filesystem::recursive_directory_iterator(m_Deployment.dataFolder))
        EXPECT_THAT(ReadWholeFile(file).value_or(""), Not(HasSubstr("very-secret"))) << file;
}

TEST_F(PreferencesTest, StoredNumbersOutsideTheirRangeCountAsNeverSet) {
    // These values go past the setters straight into the store, where the next Start finds them.
    // Index 5 is the first past the five island skins, 0 to 4.
    Device().SetInt("LANGUAGE", 9);
    Device().SetInt("SocialLinkType", -1);
    Device().SetInt("island_skin_active_index", 5);
    Device().SetInt("island_head_skin_active_index", -7);
    Device().SetFloat("prestige_cooldown_timeleft", std::numeric_limits<float>::infinity());
    Start();

    EXPECT_EQ(Preferences().GetLanguagePref(), LanguageEnum::EN);
    EXPECT_EQ(Preferences().GetPrestigeCooldownLeft(), 0.0f);
    EXPECT_EQ(Player().m_SocialType, SocialNetworkEnum::NONE);
    EXPECT_EQ(Account().GetSelectedIslandSkin(), -1);
    EXPECT_EQ(Account().GetSelectedIslandHeadSkin(), -1);
}

// Whatever another version, a crash or a hand left in the store, the player read from it is sound and can be saved.
TEST_F(PreferencesTest, ADamagedStoreStillGivesASoundPlayer) {
    // The loop below writes whole numbers, floats and texts to any of these keys, whatever type
    // the game keeps there, so values of the wrong type occur as well.
    std::vector<std::string> keys = {"LANGUAGE",
                                     "MUSIC_STATUS",
                                     "gameUID",
                                     "isCurrentlyTempAccount",
                                     "lastEnvConnect",
                                     "recoveryStatus",
                                     "SocialLinkType",
                                     "SocialLinkId",
                                     "local_UserName",
                                     "HQLVL",
                                     "local_Exp",
                                     "local_Rudar_Value",
                                     "local_Rudar_Exponent",
                                     "local_Gems",
                                     "local_LastUpdatedPassiveRate_Value",
                                     "local_LastUpdatedPassiveRate_Exponent",
                                     "local_totalTroopBoughtCount",
                                     "local_LastUpdated",
                                     "island_skin_active_index",
                                     "island_head_skin_active_index",
                                     "available_prestige_currency",
                                     "prestige_cooldown_datetime",
                                     "prestige_cooldown_timeleft",
                                     "ShopAdCooldownTime",
                                     "local_calendarId",
                                     "local_calendarDay",
                                     "QUESTCHAIN_STATUS",
                                     "QUESTCHAIN_REQUIRED_NUMBER",
                                     "local_lastDailyAchievementDate",
                                     "PLK_FAC_CAVE",
                                     "PLK_FAC_BANKSkin",
                                     "facility_24_prestige_level",
                                     "BOOST_AUTOTAP_Level",
                                     "BOOST_ACTIVEKOINSRATE_ActiveEndTimeStamp",
                                     "seasonal_currency_SUMMER",
                                     "REACH_KOINAMOUNT_VALUE",
                                     "REACH_KOINAMOUNT_EXPONENT",
                                     "REACH_HQLEVEL_CATEGORYLEVEL",
                                     "DAILYQUEST_002_DAILYACHIEVEMENTPROGRESS",
                                     "QUEST_01_COMPLETED_TIMES",
                                     "start_tutorial"};
    for (int i = 0; i < 10; ++i)
        keys.push_back("STORYQUESTSLOT_" + std::to_string(i));
    for (int i = 0; i < 3; ++i)
        keys.push_back("QUESTSLOT_" + std::to_string(i));
    for (int i = 0; i < 10; ++i)
        keys.push_back("island_skin_unlocked_" + std::to_string(i));
    const std::vector<int> numbers = {-1, -999, 1000, 7, 99'999, INT_MIN, INT_MAX};
    const std::vector<float> floats = {std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity(),
                                       -1.0f, 3e38f};
    // The last text needs its length of 2 given, or it would end at the zero byte; the 0xFF after
    // it is never valid UTF-8.
    const std::vector<std::string> texts = {"",
                                            " ",
                                            "-5",
                                            "1.x.5",
                                            "1.2.3.4.5.6.7.8.9.10.11.12",
                                            "99999999999999999999",
                                            "nan",
                                            "QUEST_99",
                                            std::string(300, 'A'),
                                            std::string("\0\xFF", 2)};

    const auto expectSoundPlayer = [&] {
        ASSERT_TRUE(IsPlayerLoaded());
        EXPECT_GE(Player().m_Level, 1);
        EXPECT_FALSE(PlinkNumber::HasErrors(Player().m_Rudar.GetGroups()));
        EXPECT_FALSE(PlinkNumber::HasErrors(Player().m_LastUpdatedPassiveRate.GetGroups()));
        EXPECT_EQ(Player().m_AllBoostData.size(), 3u);
        EXPECT_EQ(Player().m_CurrentActiveStoryQuests.size(), 10u);
        // Only the upper bound is tested because -1, no selection, is sound. std::ssize is signed,
        // which keeps -1 from turning into a huge unsigned number in the comparison.
        EXPECT_LT(Player().m_SelectedIslandSkin, std::ssize(Player().m_IslandSkinUnlocks));
        EXPECT_LT(Player().m_SelectedIslandHeadSkin, std::ssize(Player().m_IslandHeadSkinUnlocks));
        EXPECT_LT(static_cast<int>(Preferences().GetLanguagePref()), static_cast<int>(LanguageEnum::COUNT));
        // What would go to the cloud can be read back from it, so that a recovery gets all of it.
        for (const SaveFileType kind : kSaveFileTypes)
            EXPECT_TRUE(UserData().LoadDataFromServer(kind, Player().GetDataForServer(kind)))
                << NameOf(kind) << " " << Player().GetDataForServer(kind);
        // A second of play shows that the game runs on with these values. Errors about the damage
        // are expected and discarded.
        Pass(1.0);
        TakeErrors();
    };

    ChangeEverything();
    // Each of these once stopped a recovery from reading that kind.
    Device().SetInt("local_LastUpdatedPassiveRate_Exponent", -3);
    Device().SetString("local_Rudar_Value", "12.-5");
    Device().SetString("REACH_KOINAMOUNT_VALUE", "-5");
    Device().SetInt("island_head_skin_active_index", 99);
    Device().SetString("QUESTSLOT_1", std::string(300, 'Q'));
    // A user text separates its fields by spaces, so a value copied with its space would turn 17
    // fields into 18 and shift those after it.
    Device().SetString("local_LastUpdated", "17 72");
    Device().SetString("SocialLinkId", "12 34");
    Start();
    expectSoundPlayer();

    // The store is not cleaned between rounds, so damage can pile up on what earlier rounds left.
    // The first failure ends the loop.
    for (int round = 0; round < 300 && !HasFailure(); ++round) {
        // The upper bound of Random::Range is exclusive, as the index drawn with keys.size()
        // requires: 1 to 5 edits a round, and 0 to 3 for the switch, where 3 deletes the key.
        for (int edits = Random::Range(1, 6); edits > 0; --edits) {
            const std::string& key = keys[Random::Range(0, static_cast<int>(keys.size()))];
            switch (Random::Range(0, 4)) {
            case 0:
                Device().SetInt(key, numbers[Random::Range(0, static_cast<int>(numbers.size()))]);
                break;
            case 1:
                Device().SetFloat(key, floats[Random::Range(0, static_cast<int>(floats.size()))]);
                break;
            case 2:
                Device().SetString(key, texts[Random::Range(0, static_cast<int>(texts.size()))]);
                break;
            default:
                Device().DeleteKey(key);
            }
        }
        Start();
        SCOPED_TRACE(round);
        expectSoundPlayer();
    }
}

// A stored number is read whole, or the store is damaged and goes aside as one that SQLite cannot read: no number is
// ever made from the part of a text that looks like one.
TEST_F(PreferencesTest, AStoredNumberThatDoesNotReadWholeMakesTheStoreDamaged) {
    // A reader that stops at the first odd character would take 3 from "3e5" and 1772452800 from
    // "1772452800abc". "1234567890" has digits only but is refused too: a Rudar text has groups
    // divided by dots, as in "12.005.678".
    const std::pair<std::string, std::string> unreadable[] = {
        {"local_Rudar_Value", "1.2.3.x"},    {"local_Rudar_Value", "971.900x"},
        {"local_Rudar_Value", "1..2"},       {"local_Rudar_Value", "12.-5"},
        {"local_Rudar_Value", " 971"},       {"local_Rudar_Value", ""},
        {"local_Rudar_Value", "1234567890"}, {"local_LastUpdatedPassiveRate_Value", "3e5"},
        {"REACH_KOINAMOUNT_VALUE", "0x10"},  {"local_LastUpdated", "1772452800abc"},
        {"local_LastUpdated", "nan"},        {"local_lastDailyAchievementResetTimestamp", "1772496000.5.5"},
    };
    const std::filesystem::path store = m_Deployment.dataFolder / "preferences.db";
    // Counts the stores set aside, whose names are numbered from 1: the twelve entries leave
    // damaged-1 to damaged-12.
    int setAside = 0;
    for (const auto& [key, text] : unreadable) {
        SCOPED_TRACE(key + " = '" + text + "'");
        // A sound Rudar goes in first. Where the bad text has another key, the Rudar is lost all
        // the same, so the whole store is given up, not just one value.
        Device().SetString("local_Rudar_Value", "971.900");
        Device().SetString(key, text);
        Start();
        EXPECT_THAT(TakeErrors(), Contains(AllOf(HasSubstr("preferences.db is damaged"), HasSubstr(key))));
        EXPECT_EQ(Platform::Problems().Take(), StorageProblem::Damaged);
        EXPECT_TRUE(std::filesystem::exists(fmt::format("{}.damaged-{}", store.string(), ++setAside)));
        EXPECT_EQ(Player().m_Rudar, PlinkNumber());
        // The new store may hold the key again with another value, so only the bad text itself
        // must be gone.
        EXPECT_FALSE(Device().HasKey(key) && Device().GetString(key) == text);
    }

    // The same store with sound numbers keeps them exactly.
    Device().SetString("local_Rudar_Value", "971.900");
    Device().SetString("local_LastUpdated", "1772452800.25");
    Start();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(Player().m_Rudar.GetValueString(), "971.900");
    // No thirteenth file: the sound store was opened as it stood.
    EXPECT_FALSE(std::filesystem::exists(fmt::format("{}.damaged-{}", store.string(), setAside + 1)));
}

TEST_F(PreferencesTest, ClaimedMailsFormOneList) {
    // An empty list reads as one empty text, not as no entries, so callers have to expect "" as an
    // element.
    EXPECT_THAT(PlayerPreference::GetClaimedMail(), ElementsAre(""));
    PlayerPreference::SetClaimedMail("m1");
    PlayerPreference::SetClaimedMail("m2");
    // No frame passes before this look at the device, so SetClaimedMail does not wait for one.
    EXPECT_EQ(Device().GetString("local_ClaimedMail"), "m1:m2");
    EXPECT_THAT(PlayerPreference::GetClaimedMail(), ElementsAre("m1", "m2"));
}

TEST_F(PreferencesTest, LoginDaysGoByTheDayOfTheMonthAndMonthlyLoginsByStarts) {
    constexpr double kDay = 86400.0;
    PlayerPreference::SetTapsToday(12);
    // The second start of the same day, after the one in the constructor: the login days stay at 1
    // and the taps at 12, while the month counts both starts.
    Start();
    EXPECT_EQ(PlayerPreference::GetTotalLoginCount(), 1);
    EXPECT_EQ(PlayerPreference::GetTapsToday(), 12);
    EXPECT_EQ(Device().GetInt("analytics_logincount_3_2026"), 2);

    // March has 31 days, so the clock lands on the same day of the month in April. No new login
    // day is counted, as that number has not changed, but April's own count begins at 1.
    Clock::Advance(31 * kDay);
    Start();
    EXPECT_EQ(PlayerPreference::GetTotalLoginCount(), 1);
    EXPECT_EQ(Device().GetInt("analytics_logincount_4_2026"), 1);

    // Now the day of the month differs: the login days go to 2 and today's taps back to 0.
    Clock::Advance(kDay);
    Start();
    EXPECT_EQ(PlayerPreference::GetTotalLoginCount(), 2);
    EXPECT_EQ(PlayerPreference::GetTapsToday(), 0);
}

} // namespace
} // namespace plink
