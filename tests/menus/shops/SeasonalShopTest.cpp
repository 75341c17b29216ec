/*
 * Tests the seasonal shop: the order of its offers, the mark on its button, what a purchase counts
 * towards, and what happens when one cannot go through. A season has to be started before its
 * currency is given and its button tapped, which OpenSummerShop does for the summer tests. Where a
 * test needs other offers or categories, it changes the shared data managers after the season has
 * started and before the panel is opened, since the panel is filled from them. The achievements
 * come back from CollectedBy sorted by name, so the expected lists are alphabetical and say
 * nothing about the order of events.
 */
#include "economy/shops/RealSeasonalShopDataManager.h"
#include "economy/shops/ShopProductsDataManager.h"
#include "engine/render/ParticleSystem.h"
#include "hud/panels/UI_UICanvasScript.h"
#include "menus/seasonal_shop/UI_SeasonalShopHotButton.h"
#include "menus/shops/ShopTest.h"
#include "world/troops/TroopBuilder.h"

#include <gmock/gmock.h>

namespace plink {
namespace {

using testing::ElementsAre;

class SeasonalShopTest : public ShopTest {
protected:
    static SceneObject& PanelCanvas() { return UI_UICanvasScript::Instance()->Owner(); }
    // Leaves 100 of the seasonal currency, the exact price of the summer offers used below, and
    // remembers that state for "before".
    void OpenSummerShop() {
        StartSeason("SUMMER");
        Play("give seasonal 100\n tap UI_SeasonalShopHotButton\n remember");
    }
};

TEST_F(SeasonalShopTest, WhatCanBeBoughtComesFirstThenWhatIsUnlocked) {
    StartSeason("SUMMER");
    RealSeasonalShopDataManager& offers = *RealSeasonalShopDataManager::Instance();
    std::vector<RealSeasonalShopItemData>& items = offers.m_BuildingShopData;
    items.resize(4);
    items[0].m_Requirement = UnlockRequirement::SEASONALITEMS;
    items[0].m_RequirementAmount = 1;
    items[1].m_Cost = 201;
    // With 200 to spend, the offers at 200 and at 1 can both be bought, and they keep the table's
    // order instead of being sorted by price. The one at 201 is unlocked but too dear, and the one
    // that still has a requirement comes last.
    items[2].m_Requirement = items[3].m_Requirement = UnlockRequirement::NONE;
    items[2].m_Cost = 200;
    items[3].m_Cost = 1;
    Play("give seasonal 200\n tap UI_SeasonalShopHotButton");

    std::vector<std::string> shown;
    for (const auto& row : PanelCanvas().FindBelow("SeasonalBuildingsList")->FindBelow("Rows")->Children())
        shown.push_back(row->Name());
    EXPECT_THAT(shown, ElementsAre(items[2].m_TechName, items[3].m_TechName, items[1].m_TechName, items[0].m_TechName));
}

TEST_F(SeasonalShopTest, TheMarkShowsWhatHasComeWithinReachSinceTheLastVisit) {
    StartSeason("SUMMER");
    // The blank in front and the line break behind let the name stand between a command and the
    // next one.
    const std::string mark = " UI_SeasonalShopHotButton/Mark\n";
    // The balance passes through 100, 101, 200 and 201. The mark comes at 101 and goes with the
    // visit, stays away at 200 and comes back at 201.
    Play("give seasonal 100\n see-no" + mark + "give seasonal 1\n see" + mark);
    Play("tap UI_SeasonalShopHotButton");
    // The button and the HUD each keep a flag for the open shop, and the two have to change
    // together.
    EXPECT_TRUE(UI_SeasonalShopHotButton::Instance()->IsSeasonalShopOpen() && Hud().m_RealSeasonalShopOpen);
    Play("tap Close");
    EXPECT_FALSE(UI_SeasonalShopHotButton::Instance()->IsSeasonalShopOpen() || Hud().m_RealSeasonalShopOpen);
    Play("give seasonal 99\n see-no" + mark + "give seasonal 1\n see" + mark);
    Play("tap UI_SeasonalShopHotButton\n back\n see-no" + mark);
    // A fall counts as well: the visit at 201 cleared the mark, and the drop to 151 brings it
    // back.
    UserAccountManager::Instance()->DecrementSeasonalCurrency(50);
    Play("see" + mark);
}

TEST_F(SeasonalShopTest, ATroopCountsOnceAndForItsOwnPeople) {
    OpenSummerShop();
    EXPECT_THAT(CollectedBy("tap SeasonalTroops\n tap PLK_TROOP_2019SUMMER_TIKO_COCOCART_SUNNY/Buy\n tap Confirm"),
                ElementsAre("COLLECT_SEASONTROOP", "COLLECT_TIKOTROOP"));
    // The purchase leads away from the shop, so the way back is cleared and the shop opened again
    // before the second troop.
    Play("wait 3\n tap-while Back\n tap UI_SeasonalShopHotButton\n tap SeasonalTroops");
    EXPECT_THAT(CollectedBy("tap PLK_TROOP_2019SUMMER_KOGG_MECHASHARK/Buy\n tap Confirm"),
                ElementsAre("COLLECT_KOGGTROOP", "COLLECT_SEASONTROOP"));
}

TEST_F(SeasonalShopTest, ThePremiumTroopIsFoundWhenAnEarlierCategoryFailedToLoad) {
    StartSeason("SUMMER");
    // The getter hands out a const list, and the cast is the way to shorten the shared one.
    // Without its first entry the others move up by one place, so a category looked up by a fixed
    // position would be the wrong one.
    auto& categories = const_cast<std::vector<ShopCategoryData>&>(ShopProductsDataManager::GetShopCategoryList());
    categories.erase(categories.begin());
    Play("tap UI_SeasonalShopHotButton\n tap SeasonalTroops\n see PLK_TROOP_2019SUMMER_KOGG_MECHASHARK");
}

TEST_F(SeasonalShopTest, ABuildingOfAllPeoplesCountsForEach) {
    StartSeason("CHRISTMAS");
    Play("give seasonal 100\n tap UI_SeasonalShopHotButton");
    EXPECT_THAT(
        CollectedBy("tap PLK_BUILD_2018XMAS_ALL_TREE_RED/Buy\n tap Confirm"),
        ElementsAre("COLLECT_KOGGBUILDING", "COLLECT_SEASONBUILDING", "COLLECT_TIKOBUILDING", "COLLECT_VARNBUILDING"));
}

TEST_F(SeasonalShopTest, ATroopThatCannotBeGivenIsNotCharged) {
    OpenSummerShop();
    const std::string troop = "PLK_TROOP_2019SUMMER_TIKO_COCOCART_SUNNY";
    // The template is removed with the shop already open, so the failure comes on confirming.
    // Nothing may be charged, and the shop stays open.
    Templates::Register(TroopTemplatePath(troop), nullptr);
    Play("allow-error \"" + troop + "\"\n tap SeasonalTroops\n tap " + troop + "/Buy\n tap Confirm");
    Play("expect seasonal before\n expect troops before\n expect panels UI_RealSeasonalShop");
}

TEST_F(SeasonalShopTest, ConfirmingTestsTheBalanceAgain) {
    OpenSummerShop();
    UserAccountManager& account = *UserAccountManager::Instance();
    for (const std::string offer : {"tap PLK_BUILD_2019SUMMER_TIKO_COCOSHOP_SUNNY/Buy",
                                    "tap SeasonalTroops\n tap PLK_TROOP_2019SUMMER_TIKO_COCOCART_SUNNY/Buy"}) {
        Play(offer);
        // 99 is one too few. The second Confirm answers the offer to go to the packages, and the
        // one given back at the end restores 100 for the next round and for the last comparison.
        account.DecrementSeasonalCurrency(1);
        Play("tap Confirm\n see \"Not enough Seashells\"\n tap Confirm\n see SeasonalPackagesList\n give seasonal 1");
    }
    Play("give gems 20\n tap SHOP_SEASONAL_SUMMER_BUY_PACK01/Buy");
    // The same holds for packages paid in gems: 19 of the 20 are left, the package is refused, and
    // nothing is handed out.
    account.DecrementGems(1);
    Play("tap Confirm\n expect gems 19\n expect seasonal before\n expect troops before\n expect buildings before");
}

TEST_F(SeasonalShopTest, APackagesShowerGrowsWithItsSize) {
    OpenSummerShop();
    Play("give gems 50\n tap SeasonalPackages\n tap SHOP_SEASONAL_SUMMER_BUY_PACK02/Buy\n tap Confirm");
    EXPECT_EQ(PanelCanvas().FindBelow("FXCandyCaneBought")->Get<ParticleSystem>()->m_Settings.maxParticles, 33);
}

} // namespace
} // namespace plink
