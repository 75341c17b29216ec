/*
 * Walks through the tabs of the gem shop and of each season's shop and checks that no text
 * outgrows its box. Each test runs once per language, which SetUp puts into the script before the
 * game begins. CheckTab does the work for both shops, scrolling the tab's list in steps and
 * checking the texts at each stop.
 */
#include "engine/ui/ScrollView.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/panels/UI_UICanvasScript.h"
#include "menus/shops/ShopTest.h"

namespace plink {
namespace {

class ShopsLayoutTest : public ShopTest, public testing::WithParamInterface<const char*> {
protected:
    // The lowest screen has the least room.
    void SetUp() override { Play(std::string("size 540x720\n skip-tutorial\n language ") + GetParam() + "\n begin"); }

    void CheckTab(const SceneObject& shop, const std::string& tab) {
        SCOPED_TRACE(tab);
        Play("tap " + tab);
        ScrollView& list = *shop.GetInChildren<ScrollView>();
        // Content 2000 high in a view of 600 gives 1 + 3 = 4 steps, so five stops 350 apart. A
        // step is always shorter than the view, so no part of the list is skipped.
        const int screens = 1 + static_cast<int>(list.m_Content->Size().y / list.m_Viewport->Size().y);
        for (int screen = 0; screen <= screens; ++screen) {
            list.SetVerticalPosition(static_cast<float>(screen) / static_cast<float>(screens));
            // The list needs to run before the check, so that the rows at the new place are on
            // screen.
            RunFrames();
            Play("check-texts");
        }
    }
};

TEST_P(ShopsLayoutTest, EveryTextOfTheGemShopFitsItsBox) {
    Play("tap MenuArrow\n tap TabGemShop");
    for (const char* tab : {"GemTroops", "GemBuildings", "GemPackages"})
        CheckTab(*Hud().m_BottomSlidingPanel->m_SeasonalTab, tab);
}

TEST_P(ShopsLayoutTest, EveryTextOfEverySeasonFitsItsBox) {
    for (const char* season : {"CHRISTMAS", "CHINESENEWYEAR", "SPRING", "EASTER", "CARNIVAL", "SUMMER"}) {
        SCOPED_TRACE(season);
        StartSeason(season);
        Play("tap UI_SeasonalShopHotButton");
        for (const char* tab : {"SeasonalTroops", "SeasonalBuildings", "SeasonalPackages"})
            CheckTab(UI_UICanvasScript::Instance()->Owner(), tab);
    }
}

// The parameter itself becomes the test's name, so it has to consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(Languages, ShopsLayoutTest, testing::Values("EN", "JA", "ZH", "ID"),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace plink
