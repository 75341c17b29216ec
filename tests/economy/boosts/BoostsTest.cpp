#include "economy/EconomyTest.h"

#include "economy/boosts/AutoTapBoost.h"
#include "economy/boosts/BoostDataContainer.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/kit/Kit.h"
#include "hud/widgets/UI_Button.h"
#include "hud/widgets/UI_TextmeshWithUnderlay.h"

namespace plink {
namespace {

using enum BoostType;
using BoostsTest = EconomyTest;

constexpr int kPerTapAt150 = 158;

TEST_F(BoostsTest, LevelsPastTheTableKeepItsLastRow) {
    AutoTapBoost boost;
    boost.m_BoostUnlockData = "1 (200, 5)\r\n\n2 (300, 8)\n";
    boost.ParseBoostUnlockData();
    EXPECT_EQ(boost.GetBoostMaxLevel(), 2);
    const int expected[][2] = {{0, 0}, {200, 8}, {300, 8}, {300, 8}};
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(boost.GetBoostEffect(level), expected[level][0]);
        EXPECT_EQ(boost.GetBoostGemCost(level), expected[level][1]);
    }
}

TEST_F(BoostsTest, AutoTapUnlocksPaysForItsRunAndRecharges) {
    BoostDataContainer& boost = Boost(BOOST_AUTOTAP);
    boost.ActivateBoost();
    EXPECT_EQ(boost.m_State, BoostState::LOCKED);
    ReachHQLevel(50);
    ASSERT_EQ(boost.m_State, BoostState::READY);
    EXPECT_EQ(Boost(BOOST_INSTANTKOINS).m_State, BoostState::LOCKED);

    boost.ActivateBoost();
    EXPECT_TRUE(Income().IsAnyBoostActive());
    const PlinkNumber earned = Earned([] { RunSeconds(310); });
    EXPECT_GE(earned, 59 * (5 * 300 - 1));
    EXPECT_LE(earned, 59 * 5 * 300);
    EXPECT_EQ(boost.m_State, BoostState::COOLDOWN);
    EXPECT_NEAR(boost.m_StateDurationRemaining, 2690.0f, 1.5f);
    EXPECT_EQ(Preferences().GetAchievementProgress("PLK_MANUAL"), 0);

    GlobalEvents::SendResetBoostCooldowns();
    RunFrames();
    EXPECT_EQ(boost.m_State, BoostState::READY);
    Restart();
    EXPECT_EQ(Boost(BOOST_AUTOTAP).m_State, BoostState::READY);
}

TEST_F(BoostsTest, TheButtonAppearsWithTheBoostAndCountsItsRunDown) {
    Handle<UI_Button> button;
    Handle<Text> timer;
    Instantiate("Hud", [&](SceneObject& root) {
        root.Add<Canvas>();
        button =
            kit::AddButton<UI_Button>({root, "Boost", At::Center(300, 120)}, kit::ButtonColor::Gold, "", kit::kGemIcon);
        timer = kit::AddLabel({root, "Timer", At::Top(60)}, kit::kBody);
        auto& boost = root.Add<BoostDataContainer>();
        boost.m_BoostController = std::make_unique<AutoTapBoost>();
        boost.m_BoostController->m_BoostUnlockData = "1 (5, 0)";
        boost.m_ActivateButton = button;
        boost.m_ActiveTimeLeftText = UI_TextmeshWithUnderlay::On(*timer);
    });
    EXPECT_FALSE(button->Owner().IsActive());
    ReachHQLevel(150);
    TapAt({540.0f, 960.0f});
    // The run begins as the frame of the press ends; half a second keeps the shown second clear of float steps.
    RunSeconds(10.5);
    EXPECT_EQ(timer->GetText(), "4:49");
    EXPECT_EQ(button->Icon()->GetColor(), Settings().m_DarkenedButtonColor);
}

TEST_F(BoostsTest, ARunAndItsRechargeGoOnByTheWallClock) {
    ReachHQLevel(150);
    Boost(BOOST_ACTIVEKOINSRATE).ActivateBoost();
    const auto expect = [](BoostState state, float secondsLeft, int multiplier) {
        EXPECT_EQ(Boost(BOOST_ACTIVEKOINSRATE).m_State, state);
        EXPECT_NEAR(Boost(BOOST_ACTIVEKOINSRATE).m_StateDurationRemaining, secondsLeft, 2.0f);
        EXPECT_EQ(Income().GetFinalActiveRate(), kPerTapAt150 * multiplier);
    };
    Away(50);
    expect(BoostState::ACTIVE, 250, 2);
    Restart(150);
    expect(BoostState::ACTIVE, 100, 2);
    Away(110);
    RunFrames();
    expect(BoostState::COOLDOWN, 2690, 1);
    Restart(690);
    expect(BoostState::COOLDOWN, 2000, 1);
    Restart(2000);
    expect(BoostState::READY, 0, 1);
    EXPECT_EQ(Preferences().GetAchievementProgress("BOOST_03"), 1);
}

TEST_F(BoostsTest, TheRateDropsWhenTheCountdownEndsAheadOfTheClock) {
    ReachHQLevel(150);
    Boost(BOOST_ACTIVEKOINSRATE).ActivateBoost();
    Clock::Advance(-5);
    RunSeconds(301);
    EXPECT_EQ(Income().GetFinalActiveRate(), kPerTapAt150);
}

TEST_F(BoostsTest, TheInstantBoostPaysItsNewLevelOnceEvenIfTheClockGoesBack) {
    ReachHQLevel(150);
    Account().SetBoostLevel(BOOST_INSTANTKOINS, 2);
    const auto press = [] { Boost(BOOST_INSTANTKOINS).ActivateBoost(); };
    EXPECT_EQ(Earned(press), 1500 * kPerTapAt150);
    EXPECT_EQ(Earned(press), 0);
    EXPECT_EQ(Earned([&] { Restart(-100); }), 0);
    EXPECT_EQ(Boost(BOOST_INSTANTKOINS).m_State, BoostState::COOLDOWN);
}

// A frame that stalls pays each of its seconds at what that second had: automatic taps only while their run went on,
// and at the rate boost's raised rate only while its run went on, wherever the two ends fall in the stall. A press that
// comes with the stall's end begins its run then, so the stalled seconds are not the run's.
struct StallCase {
    const char* name;
    int autoTapRun; // seconds of each run, pressed a second before the stall; 0 is not pressed
    int rateRun;
    BoostType pressedAtTheEnd; // BOOST_COUNT: none; its run lasts 100 s
    float raisedSeconds;       // the auto-tap seconds in the stall at each rate
    float plainSeconds;
};

void PrintTo(const StallCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr float kStallSeconds = 9.5f;
constexpr int kAutoTapsPerSecond = 5;
constexpr int kRaisedPerTapAt150 = 2 * kPerTapAt150;

class BoostStallTest : public BoostsTest, public testing::WithParamInterface<StallCase> {
protected:
    // A press whose click comes in the next frame.
    static void PressInTheNextFrame(BoostDataContainer& boost) {
        Handle<UI_Button> button;
        Instantiate("Hud", [&](SceneObject& root) {
            root.Add<Canvas>();
            button = kit::AddButton<UI_Button>({root, "Boost", At::Center(300, 120)}, kit::ButtonColor::Gold, "");
        });
        button->OnClicked.Add(&boost, &BoostDataContainer::ActivateBoost);
        InputFeed::TouchDown(0, {540.0f, 960.0f});
        RunFrames();
        InputFeed::TouchUp(0, {540.0f, 960.0f});
    }
};

TEST_P(BoostStallTest, AStallPaysEachSecondAtWhatItHad) {
    const StallCase& c = GetParam();
    ReachHQLevel(150);
    const auto run = [](BoostType type, int seconds) {
        Boost(type).m_BoostController->m_ActiveDurationStartSeconds = seconds;
        if (seconds > 0)
            Boost(type).ActivateBoost();
    };
    run(BOOST_AUTOTAP, c.autoTapRun);
    run(BOOST_ACTIVEKOINSRATE, c.rateRun);
    RunSeconds(1);
    if (c.pressedAtTheEnd != BOOST_COUNT) {
        Boost(c.pressedAtTheEnd).m_BoostController->m_ActiveDurationStartSeconds = 100;
        PressInTheNextFrame(Boost(c.pressedAtTheEnd));
    }

    const PlinkNumber earned = Earned([this] { m_Engine->Step(kStallSeconds); });
    const float expected = kAutoTapsPerSecond * (c.raisedSeconds * kRaisedPerTapAt150 + c.plainSeconds * kPerTapAt150);
    // A tap either way, for where the taps fall against the seconds.
    EXPECT_GE(earned, PlinkNumber(std::max(expected - kRaisedPerTapAt150, 0.0f)));
    EXPECT_LE(earned, PlinkNumber(expected + kRaisedPerTapAt150));
    if (c.pressedAtTheEnd != BOOST_COUNT) {
        EXPECT_EQ(Boost(c.pressedAtTheEnd).m_State, BoostState::ACTIVE);
        EXPECT_FLOAT_EQ(Boost(c.pressedAtTheEnd).m_StateDurationRemaining, 100.0f);
    }
}

// A press that comes with a stall's end pays at the rate of that moment: a rate boost that ran out in the stall raises
// it no more, though it is counted down only after the press.
TEST_F(BoostStallTest, APressAsAStallEndsPaysTheRateOfThatMoment) {
    ReachHQLevel(150);
    Boost(BOOST_ACTIVEKOINSRATE).m_BoostController->m_ActiveDurationStartSeconds = 5;
    Boost(BOOST_ACTIVEKOINSRATE).ActivateBoost();
    RunSeconds(1);
    Account().SetBoostLevel(BOOST_INSTANTKOINS, 2);
    PressInTheNextFrame(Boost(BOOST_INSTANTKOINS));
    EXPECT_EQ(Earned([this] { m_Engine->Step(kStallSeconds); }), 1500 * kPerTapAt150);
    EXPECT_EQ(Income().GetFinalActiveRate(), kPerTapAt150);
}

INSTANTIATE_TEST_SUITE_P(Cases, BoostStallTest,
                         testing::Values(StallCase{"AutoTapEnds", 6, 0, BOOST_COUNT, 0, 5},
                                         StallCase{"RateEnds", 100, 5, BOOST_COUNT, 4, 5.5f},
                                         StallCase{"RateEndsThenAutoTap", 7, 4, BOOST_COUNT, 3, 3},
                                         StallCase{"AutoTapEndsBeforeRate", 4, 8, BOOST_COUNT, 3, 0},
                                         StallCase{"NeitherEnds", 100, 100, BOOST_COUNT, kStallSeconds, 0},
                                         StallCase{"AutoTapPressedAtTheEnd", 0, 100, BOOST_AUTOTAP, 0, 0},
                                         StallCase{"RatePressedAtTheEnd", 100, 0, BOOST_ACTIVEKOINSRATE, 0,
                                                   kStallSeconds}),
                         [](const testing::TestParamInfo<StallCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace plink
