/*
 * Drives the player data through whole runs of the game, in a loading scene and a main scene cut
 * down to the managers that the saves need. The device folder and the sandbox belong to the
 * fixture and outlast the engine, so a second Start reads what the first run stored. Progress is
 * compared as text: the local and the cloud copy pass through the same filter, which blanks the
 * fields that differ between writes.
 */
#include "player_data/PlayerDataTest.h"

#include "economy/EconomyScene.h"
#include "economy/achievements/AchievementsDataManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/GlobalEvents.h"
#include "foundation/settings/Global_GameSettings.h"
#include "foundation/startup/Global_TransitionManager.h"
#include "foundation/startup/SceneNames.h"
#include "foundation/utilities/EnumNames.h"
#include "platform/Platform.h"
#include "platform/cloud/Cloud.h"
#include "player_data/PlayerDataScene.h"
#include "world/skins/IslandHeadSkinData.h"
#include "world/skins/IslandSkinData.h"

#include <regex>

namespace plink {

namespace {

// Additive loading keeps the loading scene, and with it the preferences, alive beside the main
// scene.
class MainSceneLoader : public Component {
    void OnStart() override { Scenes::Load(kMainSceneName, SceneLoadMode::Additive); }
};

// The start-up inputs of the managers that these tests do without.
class OtherInputs : public Component {
    void OnStart() override {
        // The daily achievement for time played would change the save every second.
        GlobalEvents::OnPlayerDataLoaded.Add(this,
                                             [](UserData&) { AchievementsDataManager::Instance()->StopAllRoutines(); });
        GlobalEvents::SendBuildingUnlockedDataLoaded();
        GlobalEvents::SendTroopUnlockedDataLoaded();
        GlobalEvents::SendCalendarDataLoaded();
    }
};

void BuildLoadingScene(SceneObject& root) {
    AddPreferences(root);
    root.AddChild("Loader").Add<MainSceneLoader>();
}

void BuildMainScene(SceneObject& root) {
    auto& settings = root.AddChild("Settings").Add<Global_GameSettings>();
    LoadEconomyTables(settings);
    // Tests rely on these sizes: skin index 5 and head skin index 4 are the first ones out of
    // range.
    settings.m_IslandSkins.resize(5);
    settings.m_IslandHeadSkins.resize(4);
    settings.m_CurrentSeason = ParseEnum<CurrentSeason>(Platform::Settings().season).value_or(CurrentSeason::DEFAULT);
    root.AddChild("Transitions").Add<Global_TransitionManager>();
    AddPlayerData(root);
    auto& achievements = root.AddChild("Achievements").Add<AchievementsDataManager>();
    achievements.m_AchievementsUnlockData = "tables/achievements.csv";
    achievements.m_DailyAchievementsUnlockData = "tables/daily_achievements.csv";
    achievements.m_QuestUnlockData = "tables/quests.csv";
    root.AddChild("OtherInputs").Add<OtherInputs>();
}

ObjectStore Bucket() {
    return Platform::GetCloud().OpenBucket(Platform::Settings().production.player);
}

// A user text of 17 fields gets "_" for fields 0, 13 and 14, which keeps the others at their
// positions. Other kinds, and a text with another count, come back unchanged, so a cut-off text
// still shows as a difference.
std::string WithoutTimeAndPlace(SaveFileType kind, const std::string& text) {
    std::vector<std::string> fields = Strings::Split(text, " ");
    if (kind != SaveFileType::USER || fields.size() != 17)
        return text;
    fields[0] = fields[13] = fields[14] = "_";
    return Strings::Join(fields, " ");
}

} // namespace

PlayerDataTest::PlayerDataTest() {
    m_Deployment.season = "SUMMER";
    UseDevice("phone");
}

// The loading scene asks for the main scene by name, so both are registered before the load. After
// a failed wait the calling test goes on, because a gtest assertion returns only from its own
// function.
void PlayerDataTest::Start() {
    PlatformTest::Start();
    Scenes::Register(kLoadingSceneName, {BuildLoadingScene});
    Scenes::Register(kMainSceneName, {BuildMainScene});
    Scenes::Load(kLoadingSceneName, SceneLoadMode::Single);
    ASSERT_TRUE(RunUntil(IsPlayerLoaded, 1.0));
}

// The seed has to come first, as a new player's quests are drawn during Start.
void PlayerDataTest::StartWithFixedChance() {
    Random::Seed(1);
    Start();
}

// The run ends before the folder changes, so no game is left writing to either device. Each name
// has its own folder; going back to a name finds its data again.
void PlayerDataTest::UseDevice(const std::string& name) {
    Quit();
    m_Sandbox.deviceName = name;
    m_Deployment.dataFolder = Folder() / name;
}

void PlayerDataTest::WipeDevice() {
    Quit();
    std::filesystem::remove_all(m_Deployment.dataFolder);
}

void PlayerDataTest::Pass(double seconds) {
    PassUntil([] { return false; }, seconds);
}

// The condition is tested before each frame, so one that already holds costs no time. If the
// longest frame were 0.25 seconds, a limit of 1.0 would allow four frames and a last test after
// the fourth. Waiting for requests keeps game time from running ahead of the cloud's answers.
bool PlayerDataTest::PassUntil(const std::function<bool()>& condition, double maxSeconds) {
    for (double passed = 0.0; !condition(); passed += Time::kMaxFrameSeconds) {
        if (passed >= maxSeconds)
            return false;
        Engine::Get().Step(Time::kMaxFrameSeconds);
        Platform::WaitForRequests();
    }
    return true;
}

// IsPlayerLoaded must stand first: Account() dereferences the manager's instance, which may not
// exist yet.
bool PlayerDataTest::IsSynchronised() {
    return IsPlayerLoaded() && !Account().IsNeedVerification() && Account().m_LastSaveUserDataReady &&
           std::ranges::none_of(kSaveFileTypes,
                                [](SaveFileType kind) { return Preferences().IsCloudSavePending(kind); });
}

void PlayerDataTest::StartWithCloudAccount() {
    Start();
    ChangeEverything();
    ASSERT_TRUE(PassUntil(IsSynchronised));
}

// Round 1 gives HQ level 41 and 71 gems, round 2 gives 42 and 72. A round above 2 would select
// head skin 4 or more, past the four that the main scene has.
void PlayerDataTest::ChangeEverything(int round) {
    UserAccountManager& account = Account();
    account.SetHQLevel(40 + round);
    account.SetRudar(PlinkNumber("12.005.678", 30 * round));
    account.SetLastUpdatedPassiveRate(PlinkNumber(4321));
    account.SetGems(70 + round);
    Player().m_TutorialState = 6;
    account.UserSocialLogin(SocialNetworkEnum::FACEBOOK, "1234");

    account.AddOwnedBuilding("BUILD_A");
    account.AddPlacedBuilding(std::make_shared<BuildingCreatedData>(
        BuildingCreatedData{true, "BUILD_A", 1.5f, 0.0f, -2.552711f, 90.0f, round - 1}));
    account.SetTotalBuildingPlaced(round);
    account.SetTotalBuildingBought(round + 1);
    account.AddOwnedTroop("TROOP_A");
    account.AddPlacedTroop(std::make_shared<TroopCreatedData>(TroopCreatedData{round == 1, "TROOP_A"}));
    account.SetTotalTroopPlaced(round + 2);
    account.SetTotalTroopBought(round + 3);

    account.SetFacilityLevel(10 + round, 1);
    account.SetFacilityPrestigeLevel(24, round);
    account.SetBoostLevel(BoostType::BOOST_INSTANTKOINS, 1 + round);
    // Unlike the setters, these add up over rounds: each call asks for 55 more seasonal and 9 - 2
    // = 7 more prestige currency.
    account.IncrementSeasonalCurrency(55);
    account.IncrementPrestigeCurrency(9);
    account.DecrementPrestigeCurrency(2);
    account.SetIslandSkinUnlocked(round, 1);
    account.SetSelectedIslandSkin(round);
    account.SetIslandHeadSkinUnlocked(round + 1, 1);
    account.SetSelectedIslandHeadSkin(round + 1);

    AchievementsDataManager& achievements = *AchievementsDataManager::Instance();
    AchievementsData& rudarEarned = achievements.m_AchievementsDict["REACH_KOINAMOUNT"];
    rudarEarned.m_CategoryLevel = round;
    rudarEarned.m_RudarEarned = PlinkNumber("7.001", 0);
    account.SaveAchievement(rudarEarned, true);
    DailyAchievementsData& daily = achievements.m_DailyAchievementsDict["DAILYQUEST_002"];
    daily.m_AchievementProgress = round;
    daily.m_Cleared = 1;
    account.SaveDailyAchievement(daily, true);
    Player().m_CurrentActiveStoryQuests[2] = round;
    Preferences().SetQuestChainCompletedTotal(round);
    Preferences().SetQuestChainRequiredNumber(achievements.m_QuestChainUnlockProgression[round]);
    account.SaveQuestUpdated(achievements.m_QuestDict["QUEST_01"]);

    Preferences().SetLastCalendarDay(round);
    Preferences().SetLastCollectedCalendarDate("03/02/2026");
    account.TriggerCloudSaveNow(SaveFileType::CALENDAR);
    Preferences().ResetSeasonalCalendar(2006);
    Preferences().SetLastSeasonalCalendarDay(round + 1);
    Preferences().SetLastCollectedSeasonalCalendarDate("03/01/2026");
    account.TriggerCloudSaveNow(SaveFileType::SEASONAL_CALENDAR);
    // Queued preference writes reach the device with the frame, so one has to pass before a caller
    // may quit.
    RunFrames();
}

PlayerDataTest::Progress PlayerDataTest::LocalProgress() {
    Progress progress;
    for (const SaveFileType kind : kSaveFileTypes)
        progress[NameOf(kind)] = WithoutTimeAndPlace(kind, Player().GetDataForServer(kind));
    return progress;
}

std::string PlayerDataTest::Steady(const std::string& text) {
    // Relies on the "_" that LocalProgress puts first in a user text: "_ a b c d e" becomes "_ a b
    // e". The other two alternatives leave $1 empty, so their whole entry up to the next "|" is
    // removed.
    const std::regex growing(R"(^(_ \S+ \S+) \S+ \S+|REACH_KOINAMOUNT[^|]*|DAILYQUEST_005[^|]*)");
    return std::regex_replace(text, growing, "$1");
}

PlayerDataTest::Progress PlayerDataTest::SteadyLocalProgress() {
    Progress progress = LocalProgress();
    for (auto& [kind, text] : progress)
        text = Steady(text);
    return progress;
}

PlayerDataTest::Progress PlayerDataTest::CloudProgress(const std::string& userId) {
    Progress progress;
    for (const SaveFileType kind : kSaveFileTypes)
        progress[NameOf(kind)] =
            WithoutTimeAndPlace(kind, ReadObject(Connection::GetServerFilename(kind, userId)).text);
    return progress;
}

// The second read runs only if the first is unusable, so a single fault is used up. If both fail,
// the assertion returns before the scene changes. Success only begins the switch; callers must let
// frames pass.
void PlayerDataTest::SwitchToCloudAccount(const std::string& userId) {
    UserData cloudData;
    cloudData.m_UniqueUserID = userId;
    const std::string key = Connection::GetServerFilename(SaveFileType::USER, userId);
    // A fault may be meant for this very request.
    const bool isRead = cloudData.LoadUserDataFromServer(ReadObject(key).text, true) ||
                        cloudData.LoadUserDataFromServer(ReadObject(key).text, true);
    ASSERT_TRUE(isRead);
    Global_TransitionManager::Instance()->LoadLoadingScene(userId, cloudData);
}

CloudRead PlayerDataTest::ReadObject(const std::string& key) {
    return Ask<CloudRead>(Bucket(), &ObjectStore::Get, key);
}

void PlayerDataTest::WriteObject(const std::string& key, const std::string& text) {
    EXPECT_TRUE(Ask<CloudWrite>(Bucket(), &ObjectStore::Put, key, text).succeeded);
}

CloudRead PlayerDataTest::ReadNode(const DatabasePath& path) {
    return Ask<CloudRead>(Platform::GetCloud().Database(), &JsonDatabase::Get, path);
}

void PlayerDataTest::WriteNode(const DatabasePath& path, const std::string& json) {
    EXPECT_TRUE(Ask<CloudWrite>(Platform::GetCloud().Database(), &JsonDatabase::Set, path, json).succeeded);
}

int PlayerDataTest::CountRequests(std::string_view ending) const {
    const auto matches = [&](const std::string& request) { return request.ends_with(ending); };
    return static_cast<int>(std::ranges::count_if(m_Sandbox.cloudRequests, matches));
}

// The fault holds the request's number counted from one: after 7 requests, fromNow 1 gives 8.
// There is one fault at a time, so a second call replaces the first.
void PlayerDataTest::FailRequest(int fromNow, CloudFault::Kind kind) {
    m_Sandbox.fault = CloudFault{static_cast<int>(m_Sandbox.cloudRequests.size()) + fromNow, kind};
}

} // namespace plink
