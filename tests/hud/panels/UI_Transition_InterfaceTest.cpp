/*
 * Opens screens through UI_Transition_Interface and checks that asking again for an open one
 * reuses it. The evidence is the list of panels, the identity of the returned object and the
 * number of click sounds. Because sounds outlast the call that began them, time has to pass
 * between counts.
 */
#include "hud/panels/UI_Transition_Interface.h"

#include "hud/HudTest.h"
#include "presentation/tutorial/UI_Tutorial.h"
#include "screens/achievements/UI_AchievementsNew.h"
#include "support/Mix.h"

namespace plink {
namespace {

using testing::ElementsAre;

class UI_Transition_InterfaceTest : public HudTest {
protected:
    static UI_Transition_Interface& Screens() { return *UI_Transition_Interface::Instance(); }

    // The clicks that began since the last call.
    static long NewClicks() {
        RunFrames();
        const auto clips = Mix::AudibleClips();
        const long clicks = std::ranges::count(clips, std::string("ui_click"));
        // Lets the counted clicks fade out, so that the next call does not count them again.
        RunSeconds(2.0);
        return clicks;
    }
};

TEST_F(UI_Transition_InterfaceTest, AScreenThatIsOpenIsNotOpenedAgain) {
    // Waits until sounds from the set-up have ended.
    RunSeconds(2.0);
    Screens().LoadSettings();
    Screens().LoadSettings();
    // The second request makes neither a panel nor a sound.
    EXPECT_EQ(NewClicks(), 1);
    EXPECT_THAT(Panels().PanelNames(), ElementsAre("UI_Settings"));

    Screens().LoadAchievement(int(AchievementTabEnum::QUEST));
    const Handle<UI_AchievementsNew> achievements = Screens().m_AchievementsNew;
    Screens().LoadAchievement(int(AchievementTabEnum::DAILY));
    EXPECT_EQ(NewClicks(), 2) << "the achievements screen clicks also when it turns to another tab";
    // The same object turned to the other tab; it was not closed and built anew.
    EXPECT_EQ(Screens().m_AchievementsNew.Get(), achievements.Get());
    EXPECT_THAT(Panels().PanelNames(), ElementsAre("UI_Settings", "UI_AchievementsNew"));
}

TEST_F(UI_Transition_InterfaceTest, AClosedHelpPanelIsMadeAfreshAndOnlyANewOneTakesTheAnchorChoice) {
    const Handle<UI_Tutorial> first = Screens().LoadTutorialHQ(false);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->m_ShowClickAnchor);
    EXPECT_EQ(Screens().LoadTutorialHQ(true), first.Get());
    EXPECT_FALSE(first->m_ShowClickAnchor) << "an open panel is returned as it is";

    Panels().DestroyAllPanel();
    // The handle is empty only after the destroyed panel has gone, and then the next request has
    // to build a new one with its own anchor choice.
    RunFrames();
    ASSERT_FALSE(first);
    UI_Tutorial* const second = Screens().LoadTutorialHQ(true);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->m_ShowClickAnchor);
    EXPECT_THAT(Panels().PanelNames(), ElementsAre("UI_Tutorial_HQ"));
    EXPECT_EQ(NewClicks(), 0);
}

} // namespace
} // namespace plink
