/*
 * Checks the passing things that are shown over the game: pooled floating amounts, one-shot
 * particles, timed abilities, seasonal decorations, speech bubbles and the prestige cutscene.
 * Tests play commands to bring about a state, then count the running components in the active
 * scene, compare drawn widgets or ask the mixer what is audible. The speech bubble tests wait for
 * a bubble to come up before they act on it. The cutscene tests share a start that subscribes to
 * the end event and a finish that waits for the sequence to be gone.
 */
#include "support/GameTest.h"

#include "economy/income/RudarGenerationManager.h"
#include "engine/core/Screen.h"
#include "engine/input/Pointer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Text.h"
#include "foundation/GlobalEvents.h"
#include "foundation/settings/Global_GameSettings.h"
#include "hud/PlayerUIManager.h"
#include "player_data/account/UserAccountManager.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "presentation/dialogue/UI_DialogueScript.h"
#include "presentation/effects/Decorations.h"
#include "presentation/effects/FloatingTextFXScript.h"
#include "presentation/effects/FloatingTextPoolManager.h"
#include "presentation/effects/ParticleSystemDestroy.h"
#include "presentation/effects/SpecialAbilities.h"
#include "presentation/effects/VaziFXPoolManager.h"
#include "presentation/hq/HQ_HeadScaleBasedOnLvl.h"
#include "presentation/prestige/PrestigeSequence_Controller.h"
#include "presentation/speech/UI_SpeechBubble.h"
#include "support/Mix.h"

namespace plink {
namespace {

// Leaves out components that are in the scene but not running, so pooled entries waiting for reuse
// are not counted.
template <class T>
std::vector<T*> RunningOnes() {
    std::vector<T*> found = Scenes::ActiveRoot().GetAllInChildren<T>();
    std::erase_if(found, [](const T* component) { return !component->IsRunning(); });
    return found;
}

using EffectsTest = GameTest;

TEST_F(EffectsTest, ABusyPoolReusesItsOldestEntryAndAnEmptyOneSpawnsNothing) {
    Play("skip-tutorial");
    // With 20 entries, payouts 20 to 24 take over those of payouts 0 to 4. Payout 4 is therefore
    // the last one lost, and the check below looks for exactly that one.
    for (int payout = 0; payout < 25; ++payout)
        FloatingTextPoolManager::Instance()->SpawnFromPool("payout " + std::to_string(payout) + "!");
    EXPECT_EQ(RunningOnes<FloatingTextFXScript>().size(), 20u);
    Play("see \"payout 24!\"\n see-no \"payout 4!\"\n wait 1.5");
    EXPECT_EQ(RunningOnes<FloatingTextFXScript>().size(), 0u);

    // A pool that was never filled hands out null and does not make an entry of its own.
    EXPECT_EQ(EffectPool<ParticleSystem>().Take(), nullptr);
}

TEST_F(EffectsTest, TheCoinsOfATapFlyBehindTheAmountsThatRise) {
    Play("skip-tutorial\n tap-at 0.5 0.45 4\n wait 0.05");
    std::vector<std::size_t> coins, amounts;
    // The place in this list is taken as the drawing order, later widgets lying on top. Widgets
    // out of view are included, so coins that have left the screen count as well.
    const std::vector<VisibleWidget> drawn = ListVisibleWidgets(OutOfView::Include);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const SceneObject& object = *drawn[i].object;
        if (object.Name() == "Amount")
            amounts.push_back(i);
        else if (object.Name() == "CoinBurst")
            coins.push_back(i);
    }
    // Both lists must hold something before back() and front() may be called on them.
    ASSERT_FALSE(coins.empty());
    ASSERT_FALSE(amounts.empty());
    EXPECT_LT(coins.back(), amounts.front());
}

TEST_F(EffectsTest, EveryOneShotEffectShowsSomethingAndRemovesItself) {
    Play("set season EASTER\n skip-tutorial");
    int effects = 0;
    for (const std::string& path : Templates::Paths()) {
        if (!path.starts_with("Effects/"))
            continue;
        // The handle turns empty once the object is gone, which is how the wait below notices that
        // the effect removed itself.
        const Handle<SceneObject> effect =
            Instantiate(Templates::Find(path), PlayerUIManager::Instance()->m_FXCanvas.Get());
        // Without this component a template is not expected to remove itself, so it is destroyed
        // by hand and not counted.
        if (!effect->Get<ParticleSystemDestroy>()) {
            effect->Destroy();
            continue;
        }
        ++effects;
        RunSeconds(0.25);
        EXPECT_GT(effect->GetInChildren<ParticleSystem>()->ParticleCount(), 0) << path;
        EXPECT_TRUE(RunUntil([&] { return !effect; }, 5.0)) << path;
    }
    // Keeps the test from passing when the path filter or the component check lets too few
    // templates through.
    EXPECT_GE(effects, 18);
}

TEST_F(EffectsTest, TheHeadGrowsUntilLevel100) {
    Play("skip-tutorial");
    // The first level lies on the way up, the second well past 100, where the scale must have
    // stopped at 1.0.
    for (const auto& [level, scale] : {std::pair{50, 0.75f}, {250, 1.0f}}) {
        Play("give hq " + std::to_string(level));
        EXPECT_FLOAT_EQ(RunningOnes<HQ_HeadScaleBasedOnLvl>().at(0)->Owner().LocalScale().y, scale);
    }
}

TEST_F(EffectsTest, AutoTapDancesFor21SecondsAndKeepsItsHammers) {
    // Twenty seconds is just short of the 21 that the dance lasts; the further seven below lead
    // clearly past its end.
    Play("skip-tutorial\n give hq 100\n tap BOOST_AUTOTAP_Button\n wait 20");
    EXPECT_EQ(RunningOnes<SpecialAbility1>().size(), 1u);
    EXPECT_THAT(Mix::AudibleClips(), testing::Contains("music_auto_tap"));

    Play("wait 7");
    EXPECT_THAT(RunningOnes<SpecialAbility1>(), testing::IsEmpty());
    EXPECT_THAT(Mix::AudibleClips(), testing::Not(testing::Contains("music_auto_tap")));
    EXPECT_NE(Scenes::ActiveRoot().FindBelow("Hammers"), nullptr);
}

TEST_F(EffectsTest, ASeasonalDecorationComesBackWithItsSeason) {
    Play("skip-tutorial");
    SceneObject& decoration = NewObject();
    decoration.Add<SeasonalComponent>().m_ActiveSeason = CurrentSeason::SUMMER;
    // Gives the component a chance to see that its season is not the current one and switch its
    // object off.
    RunFrames();
    EXPECT_FALSE(decoration.IsActive());
    Global_GameSettings::Instance()->SetCurrentSeason(CurrentSeason::SUMMER);
    // No frame runs after the season is set, so the object has to come back within that call and
    // cannot rely on an update, which it would not get while inactive.
    EXPECT_TRUE(decoration.IsActive());
}

class SpeechBubbleTest : public GameTest {
protected:
    // ASSERT_TRUE needs a function that returns void, so the bubble is not handed back and callers
    // look it up again.
    static void AwaitBubble() {
        ASSERT_TRUE(RunUntil([] { return !RunningOnes<UI_SpeechBubble>().empty(); }));
    }
    // Calls the handler directly, past the search for what lies under the pointer. A bubble must
    // be running, since front() on an empty list is undefined.
    static void Press() { RunningOnes<UI_SpeechBubble>().front()->OnPointerDown({}); }
};

TEST_F(SpeechBubbleTest, ABubblePaysFiveTapsAndItsTroopSpeaksAgain) {
    Play("skip-tutorial\n fill-troops 1");
    // The second round shows that the troop speaks again after its first bubble was taken.
    for (int bubble = 0; bubble < 2; ++bubble) {
        AwaitBubble();
        // The balance is read, the bubble pressed and the result compared without a frame in
        // between, so income that comes with time cannot mix in. At an active rate of 2 the
        // balance must rise by exactly 10.
        const PlinkNumber before = UserAccountManager::Instance()->GetRudar();
        Press();
        EXPECT_EQ(UserAccountManager::Instance()->GetRudar(),
                  before + RudarGenerationManager::Instance()->GetFinalActiveRate() * 5.0f);
        RunFrames();
        EXPECT_THAT(RunningOnes<UI_SpeechBubble>(), testing::IsEmpty());
    }
}

TEST_F(SpeechBubbleTest, InASeasonARealTapPaysThatSeasonsCurrency) {
    Play("set season SUMMER\n skip-tutorial\n fill-troops 1\n remember");
    AwaitBubble();
    // Unlike Press, this tap has to find the bubble on the screen, so it also covers the way from
    // the pointer to the handler.
    Play("wait 0.3\n tap SpeechBubble/Middle\n expect seasonal > before");
}

TEST_F(SpeechBubbleTest, BubblesWaitOutAGlideThatEndsInTheNormalMode) {
    Play("skip-tutorial\n fill-troops 1");
    AwaitBubble();
    PlinkCameraManager::Instance()->ZoomToNewLocation(Vec3(0.0f), PlinkCameraManager::CameraMode::STATIC);
    // The bubble has to be gone as soon as the glide is ordered, before any frame runs.
    EXPECT_THAT(RunningOnes<UI_SpeechBubble>(), testing::IsEmpty());
    Play("wait 0.7");
    EXPECT_EQ(RunningOnes<UI_SpeechBubble>().size(), 1u);
}

// Close by, as after a facility is bought, troops walk up among the counters: their bubbles never show under what the
// HUD draws, and a touch where a bubble meets it, whether the bubble shows or lies hidden beneath, reaches no bubble.
TEST_F(SpeechBubbleTest, NoBubbleShowsOrIsTouchedUnderTheHud) {
    Play("raids off\n skip-tutorial\n give hq 55\n fill-troops 3\n give rudar 1e30\n tap MenuArrow\n wait 0.5\n"
         " tap TabFacilities\n tap PLK_FAC_POWERSTATION_Bar/Buy\n wait 2\n tap MenuArrow\n wait 1");
    const SceneObject& hud = PlayerUIManager::Instance()->Owner();
    // One screen of 9:16 and a narrower one of 9:20, as the HUD and the bubbles meet differently
    // on each.
    for (const char* size : {"1080x1920", "864x1920"}) {
        SCOPED_TRACE(size);
        Play(std::string("size ") + size);
        int upByTheCounters = 0;
        // 180 checks, five frames apart, follow the walking troops over 900 frames for each size.
        for (int check = 0; check < 180; ++check) {
            RunFrames(5);
            std::vector<Rect> drawn, shown;
            // Of the HUD only widgets with an image or a text are collected: a bare container
            // covers an area without drawing there, and would report overlaps that nobody sees.
            for (const VisibleWidget& widget : ListVisibleWidgets())
                if (widget.object->Name() == "Balloon")
                    shown.push_back(widget.rect);
                else if (widget.object->IsWithin(hud) && (widget.object->Get<Image>() || widget.object->Get<Text>()))
                    drawn.push_back(widget.rect);
            for (const Rect& bubble : shown)
                for (const Rect& over : drawn)
                    ASSERT_FALSE(bubble.Overlaps(over))
                        << "a bubble shows under the HUD at " << bubble.Center().x << ", " << bubble.Center().y;
            // Goes through the running bubbles and not the visible ones, so those hidden beneath
            // the HUD are tested for touches too.
            for (UI_SpeechBubble* bubble : RunningOnes<UI_SpeechBubble>()) {
                const Rect placed = bubble->Owner().FindBelow("Balloon")->GetWidget()->ScreenRect();
                // Adds one for a bubble whose top edge is above 70 percent of the height, which is
                // 1344 on a screen 1920 high.
                upByTheCounters += placed.max.y > Screen::Size().y * 0.7f;
                for (const Rect& over : drawn)
                    if (placed.Overlaps(over)) {
                        // Asks what a touch in the middle of the overlap would reach. Nothing at
                        // all or a part of the HUD is fine; only a speech bubble fails.
                        const SceneObject* listener = Pointer::ListenerAt(placed.Intersection(over).Center());
                        ASSERT_FALSE(listener && listener->Get<UI_SpeechBubble>())
                            << "a bubble under the HUD is touched";
                    }
            }
        }
        EXPECT_GT(upByTheCounters, 0) << "no bubble came up among the counters, which proves nothing";
    }
}

class PrestigeCutsceneTest : public GameTest {
protected:
    void Begin(bool firstTime) {
        Play("skip-tutorial");
        m_Cutscene = Instantiate(Templates::Find(PrestigeSequence_Controller::kTemplatePath));
        m_Cutscene->Get<PrestigeSequence_Controller>()->Initialize(firstTime);
        // Subscribed before the start is sent, so no end can be missed. The cutscene object serves
        // as the subscriber, while the count lives in the fixture and can still be read after that
        // object is gone.
        GlobalEvents::OnPrestigeCutsceneEnd.Add(m_Cutscene.Get(), [this] { ++m_Ends; });
        GlobalEvents::SendPrestigeCutsceneStart();
        Play("see-no MenuArrow");
    }
    void ExpectTheIslandBack() {
        // The condition also checks, each time it is evaluated, that no dialogue is open, so one
        // that appears while the cutscene winds down fails the test.
        EXPECT_TRUE(RunUntil([this] {
            EXPECT_FALSE(UI_DialogueScript::IsAnyOpen());
            return !m_Cutscene;
        }));
        EXPECT_EQ(m_Ends, 1);
        Play("tap MenuArrow\n wait 1");
        EXPECT_THAT(Mix::AudibleClips(), testing::Contains("music_island"));
    }

    Handle<SceneObject> m_Cutscene;
    int m_Ends = 0;
};

TEST_F(PrestigeCutsceneTest, TheFirstCannotBeSkippedAndHasAClosingDialogue) {
    Begin(true);
    // Taps before the first dialogue and after it must neither end the sequence nor bring up the
    // skip prompt.
    Play("tap-at 0.5 0.5\n wait-for Dialogue\n tap-while Dialogue\n tap-at 0.5 0.5 3\n see-no \"skip\"\n wait 5");
    EXPECT_EQ(m_Ends, 0);
    Play("wait-for Dialogue\n tap-while Dialogue");
    ExpectTheIslandBack();
}

TEST_F(PrestigeCutsceneTest, ALaterOneEndsByItself) {
    Begin(false);
    // The prompt is seen but not tapped, so the end that follows comes from the sequence itself.
    Play("wait-for Dialogue\n tap-while Dialogue\n wait 5\n see \"skip\"");
    EXPECT_EQ(m_Ends, 0);
    ExpectTheIslandBack();
}

TEST_F(PrestigeCutsceneTest, SkippingDuringTheFadeOpensNoDialogue) {
    Begin(false);
    // At 0.3 seconds the opening dialogue has not come yet; the wait that follows fails if it
    // still opens after the skip.
    Play("wait 0.3\n tap-at 0.5 0.5 2");
    ExpectTheIslandBack();
}

TEST_F(PrestigeCutsceneTest, ALaterOneCanBeSkippedHalfWay) {
    Begin(false);
    Play("wait-for Dialogue\n tap-while Dialogue\n wait 3\n tap-at 0.5 0.5 2");
    // The end must have been sent by now, though the object may live on; the call below checks
    // that it is not sent a second time.
    EXPECT_EQ(m_Ends, 1);
    ExpectTheIslandBack();
}

} // namespace
} // namespace plink
