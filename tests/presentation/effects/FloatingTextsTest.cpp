#include "support/GameTest.h"

#include "app/driver/Shown.h"
#include "engine/scene/RunningSet.h"
#include "hud/PlayerUIManager.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "presentation/effects/FloatingTextFXScript.h"
#include "presentation/speech/SpeechBubbleManager.h"
#include "world/raids/RareEventManager.h"
#include "world/troops/TroopDataManager.h"
#include "world/troops/Troop_DataScript.h"

namespace plink {
namespace {

std::size_t ShownFloatingTexts() {
    return std::ranges::count_if(RunningSet<FloatingTextFXScript>::All(),
                                 [](const FloatingTextFXScript* text) { return text->ShownRect().has_value(); });
}

// The amounts that a fast finger earns, through real touches on the island, on its speech bubbles and on its troops.
// After every touch `check-floating-texts` looks at each pair of the amounts that show, all of them born within their
// lifetime of less than a second: none may overlap another on the screen or a floating message, none may have taller
// letters than the top bar's Rudar counter, and each stands whole inside the screen.
class FloatingTextsTest : public GameTest {
protected:
    void SetUp() override { Play("raids off\n skip-tutorial\n give hq 100\n fill-troops 8"); }

    // Fifteen taps a second for two seconds, with a bubble's payout among them now and then where there is one, and
    // messages floating over the island where the amounts rise.
    void TapAndCheck(const std::string& where) {
        std::size_t most = 0;
        for (int tap = 0; tap < 30; ++tap) {
            if (tap % 10 == 0)
                PlayerUIManager::Instance()->AddErrorMessage("Task completed!", false);
            if (tap % 6 == 3) {
                SpeechBubbleManager::Instance()->SpawnSpeechBubble();
                RunFrames();
                if (const auto bubble = Shown::FindTouchPoint({"SpeechBubble/Middle"}))
                    m_Driver.Touch(*bubble);
            }
            Play("tap-at " + where + "\n check-floating-texts");
            most = std::max(most, ShownFloatingTexts());
        }
        EXPECT_GE(most, 3u) << "too few texts showed at once to prove anything";
    }
};

TEST_F(FloatingTextsTest, AmountsOfOneSecondNeitherOverlapNorOutgrowTheCountersAtAnyDistance) {
    struct Case {
        const char* camera;
        const char* tap;
    };
    // From the farthest zoom, through the home view, to where the head nearly fills the screen's width, and to where
    // it is wider than the screen and the amounts are born at its edge.
    for (const Case& c : {Case{"zoom -10", "0.5 0.6"}, Case{"wait 0", "0.5 0.6"}, Case{"zoom 4", "0.5 0.75"},
                          Case{"zoom 6", "0.5 0.75"}, Case{"zoom 12", "0.5 0.55"}}) {
        SCOPED_TRACE(c.camera);
        PlinkCameraManager::Instance()->ResetCamera();
        Play(std::string("wait 2\n ") + c.camera + "\n wait 2");
        TapAndCheck(c.tap);
    }
}

// A tapped troop is looked at from close by, while the taps around it go on paying above the head.
TEST_F(FloatingTextsTest, AmountsStayApartAndSmallWhileATroopIsViewed) {
    std::vector<const Troop_DataScript*> walkers;
    for (const Handle<Troop_DataScript>& troop : TroopDataManager::Instance()->m_AllRuntimeTroops)
        if (troop->m_IsGroundUnit)
            walkers.push_back(troop.Get());
    ASSERT_FALSE(walkers.empty());
    const Troop_DataScript& troop = **std::ranges::min_element(
        walkers, {}, [](const Troop_DataScript* walker) { return walker->Owner().Position().z; });
    Play("tap " + troop.Owner().Name() + "\n wait 0.6");
    ASSERT_TRUE(PlinkCameraManager::Instance()->m_ViewingTroop);
    TapAndCheck("0.3 0.3");
}

// Each pirate ship that the taps sink shows its loot where it sank, and the taps pay above the head.
TEST_F(FloatingTextsTest, ThePiratesLootStaysApartFromTheTapsAmounts) {
    Play("give hq 120\n raids on\n raids now\n wait-for Dialogue\n tap-while Dialogue\n wait-for \"appeared!\"");
    const RareEventManager& raids = *RareEventManager::Instance();
    const Command::Word ship{std::string(RareEventManager::kPirateName)};
    std::size_t most = 0;
    for (int frame = 0; frame < 900 && raids.GetRareEventState() == RareEventState::RARE_EVENT_STARTED; frame += 2) {
        if (const auto point = Shown::FindTouchPoint(ship))
            m_Driver.Touch(*point);
        else
            RunFrames(2);
        Play("check-floating-texts");
        most = std::max(most, ShownFloatingTexts());
    }
    EXPECT_NE(raids.GetRareEventState(), RareEventState::RARE_EVENT_STARTED);
    EXPECT_GE(most, 3u);
}

} // namespace
} // namespace plink
