/*
 * Tests the gem shop from its table to its till: how the rows are parsed, which offers reach the
 * tabs, how the package cards are laid out, and what a purchase takes and counts. Parsing is
 * tested on text alone, while the other tests mostly open the shop through OpenShop and tap their
 * way to a confirmation. What can go wrong between opening the shop and confirming is arranged in
 * between, by removing a template or some gems. The layout test compares snapshots of the package
 * rows taken before and after a purchase.
 */
#include "engine/assets/Pictures.h"
#include "engine/assets/Resources.h"
#include "foundation/utilities/EnumNames.h"
#include "menus/gem_shop/GemShopTable.h"
#include "menus/gem_shop/UI_SeasonalShop.h"
#include "menus/shops/ShopTest.h"
#include "platform/Platform.h"
#include "platform/services/Advertisements.h"
#include "world/buildings/BuildingDataManager.h"
#include "world/troops/TroopBuilder.h"
#include "world/troops/TroopDataManager.h"

#include <gmock/gmock.h>
#include <span>

namespace plink {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

class GemShopTest : public ShopTest {
protected:
    // "remember" comes last, so "before" in the tests' expectations means the state with the 100
    // gems already given.
    void OpenShop() { Play("give gems 100\n tap MenuArrow\n tap TabGemShop\n remember"); }
};

TEST_F(GemShopTest, EmptyCellsDoNotCountAndBadRowsAreLeftOut) {
    // Once its empty cells are dropped, the first row has its price, 60, in the tenth place, and
    // the cell after it is ignored. The second row has only nine cells left. The next two have a
    // price that is no number or is negative, and SKINS is not a known kind of offer.
    const GemShopTable table = GemShopTable::Parse("TROOPS,,VARN,-,-,-,PLK_TROOP_VARN_CHICK_01,,-,-,-,60,more\r\n\n"
                                                   "TROOPS,VARN,-,-,-,PLK_TROOP_VARN_MAMA_01,-,-,,60\n"
                                                   "TROOPS,VARN,-,-,-,PLK_TROOP_VARN_MAMA_01,-,-,-,lots\n"
                                                   "TROOPS,VARN,-,-,-,PLK_TROOP_VARN_MAMA_01,-,-,-,-5\n"
                                                   "SKINS,VARN,-,-,-,PLK_TROOP_VARN_MAMA_01,-,-,-,60\n"
                                                   "BUILDING,ALL,-,-,-,PLK_BUILD_TIKO_PAU_01_BLUE,-,-,-,7");
    // Four rows are left out but three errors are logged, so one of them is passed over silently.
    EXPECT_EQ(TakeErrors().size(), 3u);
    ASSERT_EQ(table.m_TroopsList.size(), 1u);
    EXPECT_EQ(table.m_TroopsList[0].m_Title, "Varn Chick");
    EXPECT_EQ(table.m_TroopsList[0].m_Race, TroopRace::VARN);
    EXPECT_EQ(table.m_TroopsList[0].m_Price, 60);
    ASSERT_EQ(table.m_BuildingsList.size(), 1u);
    // ALL names no single people, so the race stays Unset.
    EXPECT_EQ(table.m_BuildingsList[0].m_Race, TroopRace::Unset);
}

TEST_F(GemShopTest, EveryGemTroopAndBuildingIsOnSaleUnderItsOwnPeople) {
    const auto idsOf = [](const std::vector<SeasonalShopProductData>& offers) {
        std::vector<std::string> ids;
        for (const SeasonalShopProductData& offer : offers) {
            // The race's name must stand between underscores in the product ID, as in "_VARN_", so
            // an offer filed under the wrong people fails here.
            EXPECT_THAT(offer.m_ProductID, testing::HasSubstr("_" + NameOf(offer.m_Race) + "_"));
            ids.push_back(offer.m_ProductID);
        }
        return ids;
    };
    const GemShopTable table = GemShopTable::Parse(Resources::Require("tables/gem_shop.csv"));
    // The comparison ignores the order but works both ways: a gem troop missing from the table
    // fails, and so does an offer that the game does not know as one.
    EXPECT_THAT(idsOf(table.m_TroopsList), UnorderedElementsAreArray(TroopDataManager::Instance()->m_GemTroopList));
    EXPECT_THAT(idsOf(table.m_BuildingsList),
                UnorderedElementsAreArray(BuildingDataManager::Instance()->m_GemBuildingList));
}

TEST_F(GemShopTest, AnOfferWithoutAnIconIsLoggedAndLeftOut) {
    // One product gets an empty picture and every other one the gem icon, so exactly one offer
    // lacks an icon. The source has to be in place before the shop is opened and asks for icons.
    Pictures::AddSource("UI/UIAssets/UnitIcons/", [](std::string_view id) {
        return id == "PLK_TROOP_VARN_CHICK_01" ? Picture() : Pictures::Find("UI/UIAssets/UI_ICON_GEMS");
    });
    Play("allow-error \"No icon for PLK_TROOP_VARN_CHICK_01\"");
    OpenShop();
    Play("see-no PLK_TROOP_VARN_CHICK_01\n see PLK_TROOP_TIKO_BLOON_01_BLUE");
}

TEST_F(GemShopTest, RowsComeOnAsTheyNearTheView) {
    OpenShop();
    Play("see-no PLK_TROOP_TIKO_FUWABLOON_01_RBOW");
    for (int flings = 0; flings < 4; ++flings)
        Play("fling 0.6 0.88 0.6 0.62\n wait 2");
    Play("see PLK_TROOP_TIKO_FUWABLOON_01_RBOW\n tap GemBuildings\n see PLK_BUILD_TIKO_BOTTLE_01_BLUE");
}

TEST_F(GemShopTest, ATroopThatCannotBeGivenIsNotCharged) {
    OpenShop();
    // The template is taken away only after the shop has opened, so the offer is still there to be
    // tapped and the failure comes when the troop is to be handed over. Gems and troops must both
    // stay as remembered.
    Templates::Register(TroopTemplatePath("PLK_TROOP_VARN_CHICK_01"), nullptr);
    Play("allow-error \"PLK_TROOP_VARN_CHICK_01\"\n tap PLK_TROOP_VARN_CHICK_01/Buy\n tap Confirm");
    Play("expect gems before\n expect troops before");
}

TEST_F(GemShopTest, ConfirmingTestsTheBalanceAgain) {
    OpenShop();
    Play("tap PLK_TROOP_VARN_CHICK_01/Buy");
    // 100 gems less 41 leaves 59, too few for the troop, although the tap on Buy was made while
    // there were enough.
    UserAccountManager::Instance()->DecrementGems(41);
    Play("tap Confirm\n see \"Not enough Gems!\"\n expect gems 59\n expect troops before");
}

TEST_F(GemShopTest, ABuildingCountsForItsPeople) {
    OpenShop();
    EXPECT_THAT(CollectedBy("tap GemBuildings\n tap PLK_BUILD_TIKO_BOTTLE_01_BLUE/Buy\n tap Confirm"),
                ElementsAre("COLLECT_TIKOBUILDING"));
}

// A shown row of the packages' tab: a header, or a row of cards.
struct ShownRow {
    bool header = false;
    std::vector<std::string> cards;
    // Runs parallel to the cards. The left edges are cut to whole pixels so that two rows can be
    // compared exactly.
    std::vector<int> lefts;
    Rect rect;
};

// From the top down, in screen pixels.
std::vector<ShownRow> PackageRows() {
    std::vector<ShownRow> rows;
    const SceneObject& list = *PlayerUIManager::Instance()->m_SeasonalShop->Owner().FindBelow("GemPackagesList");
    for (SceneObject* object : list.Children()) {
        // Rows and cards that are hidden remain children of the list, so they are skipped here and
        // below.
        if (!object->IsActiveSelf())
            continue;
        // The reference holds only until the next emplace_back, which may move the rows, so it is
        // used up within this pass.
        ShownRow& row =
            rows.emplace_back(ShownRow{object->Name() == "Header", {}, {}, object->GetWidget()->ScreenRect()});
        // A header gets an empty span, so its own children are not taken for cards.
        for (SceneObject* card : row.header ? std::span<SceneObject* const>() : object->Children())
            if (card->IsActiveSelf()) {
                row.cards.push_back(card->Name());
                row.lefts.push_back(int(card->GetWidget()->ScreenRect().min.x));
            }
    }
    return rows;
}

std::vector<std::string> CardsOf(const std::vector<ShownRow>& rows) {
    std::vector<std::string> cards;
    for (const ShownRow& row : rows)
        cards.insert(cards.end(), row.cards.begin(), row.cards.end());
    return cards;
}

TEST_F(GemShopTest, TheBoughtStarterPackageLeavesNoGap) {
    OpenShop();
    Play("tap GemPackages");
    const std::vector<ShownRow> before = PackageRows();
    ASSERT_GE(before.size(), 4u);
    ASSERT_FALSE(before[1].cards.empty());
    ASSERT_EQ(before[1].cards[0], "starterGemPackage1");
    const std::vector<int> places = before[1].lefts;
    // Screen y grows upwards, so the gap runs from the lower edge of one row to the upper edge of
    // the next.
    const float gap = before[1].rect.min.y - before[2].rect.max.y;
    Play("tap starterGemPackage1/Buy\n tap Confirm\n wait 1\n see-no starterGemPackage1");

    // The others close up in their order, three to a row in the same places, and the rows below follow on.
    const std::vector<ShownRow> after = PackageRows();
    std::vector<std::string> expected = CardsOf(before);
    std::erase(expected, "starterGemPackage1");
    EXPECT_EQ(CardsOf(after), expected);
    for (std::size_t i = 0; i < after.size(); ++i) {
        const ShownRow& row = after[i];
        // Only a row followed by another row of cards has to be full. The last one before a header
        // or at the end may be short: seven cards stand as 3, 3 and 1, and after the purchase as 3
        // and 3.
        if (!row.header && i + 1 < after.size() && !after[i + 1].header) {
            EXPECT_EQ(row.lefts, places) << "row " << i;
        }
        // A row that has lost its last card has to be hidden, not left standing empty.
        if (!row.header) {
            EXPECT_FALSE(row.cards.empty()) << "row " << i;
        }
        if (i > 0) {
            EXPECT_NEAR(after[i - 1].rect.min.y - row.rect.max.y, gap, 1.0f) << "row " << i;
        }
    }
}

TEST_F(GemShopTest, AFailedAdvertisementPaysNothingAndSaysSo) {
    Play("wait-for UI_ShopWatchAdsButton\n remember\n tap UI_ShopWatchAdsButton");
    // The result is scripted before Confirm, because confirming is what starts the advertisement.
    Platform::Ads().ScriptNext(AdResult::Failed);
    Play("tap Confirm\n wait 0.5\n expect panels UI_Popup\n expect gems before");
}

} // namespace
} // namespace plink
