/*
 * Works the bottom menu by its arrow and tabs and checks the page, the tab pictures, the
 * multiplier label and the direction of the arrow.
 */
#include "hud/HudTest.h"

#include "hud/top_bar/UI_TopBar.h"
#include "hud/widgets/UI_Button.h"

namespace plink {
namespace {

class UI_BottomSlidingPanelTest : public HudTest {
protected:
    // Reads the icon's own up direction, so a y near 1 means that it stands unturned.
    static bool ArrowPointsUp() { return Menu().m_SlidingButton->iconImage->Owner().Up().y > 0.9f; }
};

TEST_F(UI_BottomSlidingPanelTest, ReopensOnTheFirstTabUnlessAskedForTheLast) {
    Play("tap MenuArrow\n tap TabTroops\n tap MenuArrow\n tap MenuArrow\n see HQPage\n see-no TroopsPage");
    Menu().UpdateUseLastSelectedIndex(true);
    Play("tap MenuArrow\n see TroopsPage\n see-no HQPage");
    EXPECT_FALSE(ArrowPointsUp());
    // The selected tab has a picture of its own, while the unselected shop and HQ tabs share one.
    EXPECT_NE(Hud().m_CatTroops->backingImage->GetPicture(), Hud().m_CatHQ->backingImage->GetPicture());
    EXPECT_EQ(Hud().m_CatShop->backingImage->GetPicture(), Hud().m_CatHQ->backingImage->GetPicture());
    Play("tap MenuArrow\n see-no TabHQ");
    EXPECT_TRUE(ArrowPointsUp());
}

TEST_F(UI_BottomSlidingPanelTest, EachTabShowsTwoToThePowerOfItsOwnTotal) {
    // The tab is tapped after its total is set, so that the label is read afresh: 3 bought gives 2
    // to the third, x8. Different totals in the first two cases would expose a label taken from
    // the wrong tab.
    const auto expect = [&](int buildings, int troops, const char* buildingsLabel, const char* troopsLabel) {
        Player().m_TotalBuildingBought = buildings;
        Player().m_TotalTroopBought = troops;
        Play("tap TabBuildings");
        EXPECT_EQ(Menu().m_MultiplierCountText->m_DefaultText->GetText(), buildingsLabel);
        Play("tap TabTroops");
        EXPECT_EQ(Menu().m_MultiplierCountText->m_DefaultText->GetText(), troopsLabel);
    };
    Play("tap MenuArrow");
    expect(0, 2, "x1", "x4");
    expect(3, 5, "x8", "x32");
    expect(5, 5, "x32", "x32");
}

TEST_F(UI_BottomSlidingPanelTest, PictureModeEnteredFromTheOpenMenuEndsWithItClosed) {
    Play("tap MenuArrow\n tap TabTroops");
    // Even with the last tab asked for, leaving picture mode must not open the menu again.
    Menu().UpdateUseLastSelectedIndex(true);
    Hud().m_TopBar->OnClickCameraMode();
    Play("see-no MenuArrow\n tap Back\n see EditMode\n see-no TabHQ");
    EXPECT_FALSE(Menu().m_IsPanelOpen);
    EXPECT_TRUE(ArrowPointsUp());
}

} // namespace
} // namespace plink
