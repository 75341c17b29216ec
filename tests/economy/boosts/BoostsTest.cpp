#include "economy/EconomyTest.h"

#include "economy/boosts/AutoTapBoost.h"
#include "economy/boosts/BoostDataContainer.h"
#include "engine/core/Clock.h"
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
    RunSeconds(10);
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

} // namespace
} // namespace plink
