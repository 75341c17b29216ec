/*
 * Follows the game from the loading scene to the main scene and back, mostly with a small program
 * that holds just the foundation, and in the tests of panels and of fifty reloads with the game
 * itself. Start installs and runs that program, AcceptPolicy lifts the gate that the privacy popup
 * sets, and AwaitMainScene runs frames until the transition manager has finished. Listeners are
 * added between Start and AcceptPolicy, so that they hear the whole load. Managers are fetched
 * anew after a reload, because a reload replaces some of them.
 */
#include "foundation/FoundationScene.h"
#include "foundation/GlobalEvents.h"
#include "foundation/settings/Global_GameSettings.h"
#include "foundation/startup/Global_TransitionManager.h"
#include "foundation/startup/SceneNames.h"
#include "hud/panels/UI_MainCanvasScript.h"
#include "hud/panels/UI_Panel.h"
#include "player_data/account/RecoverUserData.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "services/mail/MailManager.h"
#include "support/GameTest.h"
#include "support/SentAnalytics.h"

namespace plink {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The two scenes with the foundation alone in them, and an empty object for the privacy popup.
void StartFoundationAlone() {
    Templates::Register("Prefab/UI/UI_PrivacyPolicy", [](SceneObject&) {});
    Scenes::Register(kLoadingSceneName, {[](SceneObject& root) {
                         root.AddChild("Preferences").Add<PlayerPreferenceInterface>();
                         SceneObject& canvas = root.AddChild("Canvas");
                         canvas.Add<Canvas>();
                         canvas.Add<UI_MainCanvasScript>();
                         AddLoadingDriver(root);
                     }});
    // Only registered here and not loaded: the start-up itself has to bring this scene in once the
    // policy is accepted.
    Scenes::Register(kMainSceneName, {AddFoundation, AddLoadCompleter});
    Scenes::Load(kLoadingSceneName, SceneLoadMode::Single);
}

class StartupTest : public GameTest {
protected:
    void Start() {
        m_Driver.AddProgram("foundation", StartFoundationAlone);
        // The short wait lets the loading scene build its canvas, which Popup needs, and open the
        // popup.
        Play("program foundation\n wait 0.1");
    }

    // Searches by name at each call, so a popup that was destroyed and opened again is found as
    // the new object. It gives null when there is none, but the main canvas must already exist.
    static SceneObject* Popup() { return UI_MainCanvasScript::Instance()->Owner().Find("UI_PrivacyPolicy"); }

    // Both steps are needed: a popup that is destroyed while the preference is still unset comes
    // back.
    static void AcceptPolicy() {
        PlayerPreferenceInterface::Instance()->SetPrivacyPolicyRead(true);
        Popup()->Destroy();
    }

    // HasInstance comes first because the manager may not exist yet in the early frames. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    static void AwaitMainScene() {
        ASSERT_TRUE(RunUntil([] {
            return Global_TransitionManager::HasInstance() && !Global_TransitionManager::Instance()->IsReloading();
        }));
        RunFrames(2);
    }

    // The owner under which a test adds its handlers to the global events.
    Object m_Listener;
};

TEST_F(StartupTest, NothingLoadsUntilThePrivacyPolicyIsAccepted) {
    // Indexing the map creates a pending notification, so that the check for an empty map below
    // shows that the start-up has cleared it.
    m_Driver.World().notifications[1] = {};
    Start();
    EXPECT_TRUE(m_Driver.World().notifications.empty());
    EXPECT_EQ(m_Engine->TargetFrameRate(), 30);

    ASSERT_TRUE(Popup());
    // Closing the popup without setting the preference is no consent, so it must be back within
    // two seconds and the main scene still absent.
    Popup()->Destroy();
    RunSeconds(2.0);
    ASSERT_TRUE(Popup());
    EXPECT_FALSE(Scenes::IsLoaded(kMainSceneName));

    AcceptPolicy();
    AwaitMainScene();
    // The accepted policy is remembered across a restart, so this time the load goes on without a
    // popup.
    Play("restart\n wait 0.1");
    EXPECT_FALSE(Popup());
    AwaitMainScene();
}

TEST_F(StartupTest, QuittingAtThePopupReportsTheWaitWithoutAPlayer) {
    Start();
    Play("wait 3\n quit");
    // Start has already run 0.1 seconds before the 3 of the script, yet the report holds the whole
    // number 3. With no account loaded the user id is -1.
    EXPECT_THAT(SentAnalytics(m_Driver.Settings().dataFolder),
                ElementsAre(R"(loading_time {"user_id":"-1","time_taken":"3"})"));
}

TEST_F(StartupTest, TheLoadingSceneShowsProgressAndStaysUntilTheIslandIsBuilt) {
    Play("set season summer\n set required-version 9.1.0");
    Start();
    std::vector<float> progress;
    std::vector<std::string> announced;
    GlobalEvents::OnLoadingProgressUpdated.Add(&m_Listener, [&](float value) { progress.push_back(value); });
    GlobalEvents::OnLoadedSpecificSceneComplete.Add(&m_Listener, [&](std::string name) { announced.push_back(name); });
    GlobalEvents::OnTargetVersionNumberReceived.Add(
        &m_Listener, [&] { announced.push_back(Global_GameSettings::Instance()->m_TargetApplicationNumber); });
    AcceptPolicy();
    AwaitMainScene();
    RunSeconds(1.0);

    // ElementsAre also fixes the count and the order: progress rests at 0.5 as long as nobody has
    // sent the event that the scene data is complete.
    EXPECT_THAT(progress, ElementsAre(0.0f, 0.5f));
    // Both handlers write into one list, which shows that the required version arrives before the
    // main scene is announced.
    EXPECT_THAT(announced, ElementsAre("9.1.0", "MainScene"));
    EXPECT_EQ(Global_GameSettings::Instance()->m_CurrentSeason, CurrentSeason::SUMMER);
    EXPECT_TRUE(Scenes::IsLoaded(kLoadingSceneName));

    // Until this event both scenes are loaded together; a single frame after it the loading scene
    // is gone.
    GlobalEvents::SendLoadSceneDataCompleteEvent();
    RunFrames();
    EXPECT_FALSE(Scenes::IsLoaded(kLoadingSceneName));
    EXPECT_TRUE(Scenes::IsLoaded(kMainSceneName));
}

TEST_F(StartupTest, AReloadDropsTheManagersAtOnceAndHandsTheAccountOver) {
    Start();
    AcceptPolicy();
    AwaitMainScene();
    // Handles are kept from before the reload, because a handle turns false when its object is
    // destroyed, while Instance would give the successor.
    const Handle<PlayerPreferenceInterface> preferences = PlayerPreferenceInterface::Instance();
    const Handle<Global_GameSettings> settings = Global_GameSettings::Instance();
    NewObject().Add<MailManager>().SetEnabled(false);

    UserData cloudPlayer;
    cloudPlayer.m_Level = 77;
    Global_TransitionManager::Instance()->LoadLoadingScene("AB17", cloudPlayer);
    // No frame has run since the call, so the mail manager must have been dropped within it.
    EXPECT_FALSE(MailManager::HasInstance());
    EXPECT_EQ(Global_TransitionManager::Instance()->GetNextSceneName(), "LoadingScreen");
    // A second, plain request during the running reload must not wipe the account of the first:
    // AB17 and level 77 are still expected at the end.
    Global_TransitionManager::Instance()->LoadLoadingScene();
    AwaitMainScene();

    // The settings belong to the old run and are gone, while the preferences are the very same
    // object as before.
    EXPECT_FALSE(settings);
    EXPECT_EQ(preferences, PlayerPreferenceInterface::Instance());
    EXPECT_TRUE(RecoverUserData::Get().staticIsRecoverOn);
    EXPECT_EQ(RecoverUserData::Get().staticUserId, "AB17");
    EXPECT_EQ(RecoverUserData::Get().staticUserData->m_Level, 77);
}

// The panels of the account screens hold the account that is handed over, so they must go before it is restored; a
// plain reload leaves the panels to go with the scene.
TEST_F(StartupTest, OnlyTheReloadToAnotherAccountClosesThePanelsAtOnce) {
    Play("begin\n skip-tutorial");
    // The plain reload goes first, and the second round starts from the main scene to which it
    // leads.
    for (const bool toAnotherAccount : {false, true}) {
        SCOPED_TRACE(toAnotherAccount);
        AwaitMainScene();
        Play("begin");
        ASSERT_TRUE(UI_Panel::Open<Component>(PanelEnum::UI_Mail));
        const Handle<UI_Panel> panels = UI_Panel::Instance();
        if (toAnotherAccount)
            Global_TransitionManager::Instance()->LoadLoadingScene("AB17", UserData());
        else
            Global_TransitionManager::Instance()->LoadLoadingScene();
        // The panel manager itself outlives the call in both rounds, so the next check can tell
        // closed panels from a destroyed manager.
        ASSERT_TRUE(panels);
        EXPECT_EQ(panels->IsPopUpShowing(), !toAnotherAccount);
        // Waits for the old main scene to go, so that the next round begins with the scene of the
        // new load.
        ASSERT_TRUE(RunUntil([] { return !Scenes::IsLoaded(kMainSceneName); }));
    }
}

TEST_F(StartupTest, AnUnknownSeasonIsReportedAndMeansNone) {
    Play("set season monsoon");
    Start();
    AcceptPolicy();
    AwaitMainScene();
    EXPECT_EQ(Global_GameSettings::Instance()->m_CurrentSeason, CurrentSeason::DEFAULT);
    // The report has to contain the refused word, while the season falls back to DEFAULT.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("monsoon")));
}

// This one runs the whole game, so it catches any component that does not remove what it has added.
TEST_F(StartupTest, FiftyReloadsLeaveNoHandlerAndNoObjectBehind) {
    const auto countComponents = [] {
        std::size_t count = 0;
        for (const SceneObject* root : Scenes::Roots())
            count += root->GetAllInChildren<Component>().size();
        return count;
    };
    // Starts the game without letting time pass, so that the preferences exist and can be set; the
    // restart then gets past the popup.
    Play("wait 0");
    PlayerPreferenceInterface::Instance()->SetPrivacyPolicyRead(true);
    Play("restart");

    std::optional<std::size_t> components;
    for (int reload = 0; reload < 50; ++reload) {
        SCOPED_TRACE(reload);
        AwaitMainScene();
        // Some reloads interrupt the start-up, and some come after it.
        if (reload % 10 == 0)
            Play("begin");
        // Runs 0 to 9 further frames, so that the reload strikes at different moments: round 13
        // waits 3 frames, round 20 none after its begin.
        RunFrames(reload % 10);
        Global_TransitionManager::Instance()->LoadLoadingScene();
        ASSERT_TRUE(RunUntil([] { return !Scenes::IsLoaded(kMainSceneName); }));

        ASSERT_EQ(GlobalEvents::AbandonedHandlerCount(), 0u);
        // The first round has no earlier count and compares the number with itself. Each later
        // round compares with the one before, so a single component left behind fails in the round
        // that leaves it.
        ASSERT_EQ(countComponents(), components.value_or(countComponents()));
        components = countComponents();
    }
}

} // namespace
} // namespace plink
