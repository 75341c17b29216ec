/*
 * Pins down how the seasonal shop and its currency behave, from the text of a sheet to the rule
 * that unlocks an item. A sheet is parsed into one list per kind of item. Setting the current
 * season picks the catalogue, and the same season decides which owned items count towards a
 * requirement and which leftover currency is converted. The tests therefore set the season first
 * and ask the shop or the income afterwards. The last test stands apart and looks up a product by
 * its id.
 */
#include "economy/EconomyTest.h"

#include "economy/shops/RealSeasonalShopDataManager.h"
#include "economy/shops/ShopProductsDataManager.h"
#include "foundation/text/Strings.h"

namespace plink {
namespace {

using enum CurrentSeason;
using testing::ElementsAre;
using testing::HasSubstr;
using ShopsTest = EconomyTest;

RealSeasonalShopDataManager& Shop() {
    return *RealSeasonalShopDataManager::Instance();
}

TEST_F(ShopsTest, ASheetIsSortedByPriceAndKeepsTheOrderOfEquals) {
    // The rows are written with bars so that empty cells can be counted by eye; the parser gets
    // tabs. An empty cell still takes up a column, so a bar dropped here shifts the rest of its
    // row.
    const auto list = RealSeasonalShopItemList::ParseSheet(
        Strings::ReplaceAll("||SEASONAL|a heading\n"
                            "||SEASONAL|||||PACK|||50|||||20\n"
                            "||TROOPS|VARN||GROUND||A|||1|SPECIFIC SEASONAL TROOP|2|C|SEASONAL|50|JADE\r\n"
                            "||TROOPS|||||B|||1|-|||SEASONAL|50|PLAID\n"
                            "a note\n"
                            "||TROOPS|||||C|||1|-|||SEASONAL|20|-\n",
                            "|", "\t"));
    // PLAID is reported, yet its row B stays in the list. JADE is read cleanly although its row
    // ends in \r\n, and the "-" in row C is no error.
    EXPECT_THAT(TakeErrors(), ElementsAre("Unknown SeasonTheme! PLAID"));
    EXPECT_EQ(list.m_PackageList.size(), 1u);
    EXPECT_TRUE(list.m_BuildingList.empty());
    ASSERT_EQ(list.m_TroopList.size(), 3u);
    // The sheet has A at 50, B at 50 and C at 20. C moves to the front by price, and A stays
    // before B because equal prices keep their sheet order.
    EXPECT_EQ(list.m_TroopList[0].m_TechName + list.m_TroopList[1].m_TechName + list.m_TroopList[2].m_TechName, "CAB");

    const RealSeasonalShopItemData& item = list.m_TroopList[1];
    EXPECT_EQ(item.m_Requirement, UnlockRequirement::SPECIFICSEASONALTROOP);
    EXPECT_EQ(item.m_RequiredTechnicalName, "C");
    EXPECT_EQ(item.m_TroopRace, TroopRace::VARN);
    EXPECT_EQ(item.m_CostType, CostType::SEASONAL);
    EXPECT_TRUE(item.m_IsGround);
}

TEST_F(ShopsTest, TheCatalogueFollowsTheSeasonBackAndForth) {
    EXPECT_TRUE(Shop().m_TroopShopData.empty());
    for (const CurrentSeason season : {CARNIVAL, SPRING, CARNIVAL}) {
        Settings().SetCurrentSeason(season);
        // Entry 0 must change with each season, so a new catalogue replaces the old one. Were it
        // appended, the SPRING round would still find a carnival item here.
        EXPECT_THAT(Shop().m_TroopShopData.at(0).m_TechName,
                    HasSubstr(season == SPRING ? "2019SPRING" : "2019CARNIVAL"));
    }
}

// Five Christmas items are owned: three igloos and two troops. The 3 for FESTIVEITEMS fits the two
// red igloos and the red troop, the 1 for JOYFULITEMS the blue igloo. The surf hut counts in
// SUMMER alone.
TEST_F(ShopsTest, RequirementsCountTheRunningSeasonsItemsByThemeOrColour) {
    OwnBuildings("PLK_BUILD_2018XMAS_VARN_IGLOO_RED", 2);
    OwnBuildings("PLK_BUILD_2018XMAS_VARN_IGLOO_BLUE", 1);
    OwnBuildings("PLK_BUILD_2019SUMMER_VARN_SURFHUT_SUNNY", 1);
    Account().AddOwnedTroop("PLK_TROOP_2018XMAS_TIKO_BOOMKA_RED");
    Account().AddOwnedTroop("PLK_TROOP_2018XMAS_TIKO_SLEIGH");

    const struct {
        CurrentSeason season;
        UnlockRequirement requirement;
        const char* name;
        int owned;
    } cases[] = {{CHRISTMAS, UnlockRequirement::SEASONALITEMS, "", 5},
                 {CHRISTMAS, UnlockRequirement::FESTIVEITEMS, "", 3},
                 {CHRISTMAS, UnlockRequirement::JOYFULITEMS, "", 1},
                 {CHRISTMAS, UnlockRequirement::SEASONALBUILDINGTYPE, "IGLOO", 3},
                 {CHRISTMAS, UnlockRequirement::SPECIFICSEASONALTROOP, "PLK_TROOP_2018XMAS_TIKO_SLEIGH", 1},
                 {SUMMER, UnlockRequirement::SEASONALITEMS, "", 1},
                 {SUMMER, UnlockRequirement::SEASONTHEME, "", 1}};
    for (const auto& [season, requirement, name, owned] : cases) {
        SCOPED_TRACE(static_cast<int>(requirement));
        Settings().SetCurrentSeason(season);
        // Passing at the owned number and failing at one more fixes the count exactly. SUNNY goes
        // along with every case, so it must not narrow the Christmas counts.
        EXPECT_TRUE(Shop().IsPassUnlockRequirement(requirement, owned, name, SeasonTheme::SUNNY));
        EXPECT_FALSE(Shop().IsPassUnlockRequirement(requirement, owned + 1, name, SeasonTheme::SUNNY));
    }
}

TEST_F(ShopsTest, PastSeasonsCurrencyBecomesRudarOnceAndIsUploadedOnlyForAnAccount) {
    ASSERT_TRUE(RunUntil([] { return Account().m_LastSaveUserDataReady; }));
    Settings().SetCurrentSeason(SUMMER);
    Preferences().SetSeasonalCurrency(SUMMER, 99);
    // Refills two past seasons, so that it can be run again for each kind of account.
    // CacheBothVaziRates does the converting: 10 + 5 = 15 pieces earn 15 * 3 * 10 = 450, and the
    // second call earns 0 because the balances are spent.
    const auto uploadsOfConverting = [&] {
        Preferences().SetSeasonalCurrency(CHRISTMAS, 10);
        Preferences().SetSeasonalCurrency(EASTER, 5);
        m_Sandbox.cloudRequests.clear();
        EXPECT_EQ(Earned([] { Income().CacheBothVaziRates(); }), 15 * 3 * 10);
        EXPECT_EQ(Earned([] { Income().CacheBothVaziRates(); }), 0);
        RunFrames(2);
        return std::ranges::count_if(m_Sandbox.cloudRequests, [](const std::string& request) {
            return Strings::Contains(request, "seasonalcurrency_");
        });
    };
    EXPECT_EQ(uploadsOfConverting(), 5);
    // The running season's balance is not converted.
    EXPECT_EQ(Preferences().GetSeasonalCurrency(SUMMER), 99);
    Account().m_IsPermanentlyOffline = true;
    EXPECT_EQ(uploadsOfConverting(), 0);
    // Put back online, so that the missing user id alone accounts for the 0 uploads below. The
    // earnings are checked inside the lambda and stay the same for all three runs.
    Account().m_IsPermanentlyOffline = false;
    Account().m_UserData.m_UniqueUserID = kNoId;
    EXPECT_EQ(uploadsOfConverting(), 0);
}

TEST_F(ShopsTest, AProductIsFoundByItsExactId) {
    ShopCategoryEnum category{};
    EXPECT_NE(ShopProductsDataManager::GetShopProductData("starterGemPackage1", &category), nullptr);
    EXPECT_EQ(category, ShopCategoryEnum::GEMS);
    // The id differs in case alone. The category still holds GEMS from the call above, so a failed
    // lookup has to write NONE itself.
    EXPECT_EQ(ShopProductsDataManager::GetShopProductData("startergempackage1", &category), nullptr);
    EXPECT_EQ(category, ShopCategoryEnum::NONE);
}

} // namespace
} // namespace plink
