/*
 * Follows the references in the shipped tables to the texts, icons, templates, dialogue files and
 * stored names they need, in a game started past its tutorial. Rewards go through ExpectReward,
 * which hands troops and buildings on to ExpectLastingItem; calendars reach both through
 * ExpectCalendar. Most checks are EXPECTs, so one run can report many bad rows, while ASSERTs
 * guard what later lines index or loop over. EverySeason also changes the current season and buys
 * items as it goes, so its seasons share one account.
 */
#include "economy/EconomyTest.h"

#include "economy/achievements/AchievementsDataManager.h"
#include "economy/boosts/BoostDataContainer.h"
#include "economy/calendar/CalendarDataManager.h"
#include "economy/facilities/FacilityData.h"
#include "economy/hq/HQ_RuntimeData.h"
#include "economy/shops/RealSeasonalShopDataManager.h"
#include "economy/shops/ShopProductsDataManager.h"
#include "economy/story/StoryEventsManager.h"
#include "engine/assets/Resources.h"
#include "foundation/templates/TemplateDataManager.h"
#include "foundation/text/Global_Localisation.h"
#include "foundation/utilities/EnumNames.h"
#include "menus/gem_shop/GemShopTable.h"
#include "support/GameTest.h"
#include "world/buildings/BuildingDataManager.h"
#include "world/troops/TroopDataManager.h"

// The game loads every table, and fails on any error in the log. These tests find what the tables refer to.
namespace plink {
namespace {

// GoogleTest builds a new fixture for each test, so the managers are up before a test body asks
// for their instances.
class ShippedTablesTest : public GameTest {
protected:
    ShippedTablesTest() { Play("skip-tutorial"); }
};

TemplateDataManager& Registry() {
    return *TemplateDataManager::Instance();
}

void ExpectText(const std::string& id) {
    EXPECT_TRUE(Global_Localisation::HasText(id)) << id;
}

// An item that is not bought with Rudar must be of a kind that a prestige keeps.
void ExpectLastingItem(RewardTypeEnum type, const std::string& item) {
    SCOPED_TRACE(item);
    const TroopDataManager& troops = *TroopDataManager::Instance();
    const BuildingDataManager& buildings = *BuildingDataManager::Instance();
    // Whatever is not TROOPS is looked up as a building, so callers must pass one of these two
    // kinds.
    if (type == RewardTypeEnum::TROOPS) {
        EXPECT_TRUE(Registry().GetTroopTemplate(item));
        EXPECT_TRUE(troops.IsGemTroop(item) || troops.IsSeasonalTroop(item));
    } else {
        EXPECT_TRUE(Registry().GetBuildingTemplate(item));
        EXPECT_TRUE(buildings.IsGemBuilding(item) || buildings.IsSeasonalBuilding(item));
    }
    EXPECT_TRUE(Registry().GetIconSprite(type, item));
    ExpectText(item + "_NAME");
}

// The item is looked up for troops and buildings alone. Other kinds, such as Gems, need just a
// positive amount.
void ExpectReward(RewardTypeEnum type, const std::string& item, int amount) {
    EXPECT_NE(type, RewardTypeEnum::NONE);
    EXPECT_GT(amount, 0);
    if (type == RewardTypeEnum::TROOPS || type == RewardTypeEnum::BUILDINGS)
        ExpectLastingItem(type, item);
}

// The day must match the place in the list, counted from 1: the third entry has to be day 3, so a
// gap, a repeat or a wrong order fails.
void ExpectCalendar(int id) {
    const std::vector<CalendarData>& days = CalendarDataManager::Instance()->GetCalendarDataList(id);
    EXPECT_FALSE(days.empty()) << id;
    for (int i = 0; i < std::ssize(days); ++i) {
        EXPECT_EQ(days[i].m_Day, i + 1);
        ExpectReward(days[i].m_RewardType, days[i].m_RewardUniqueId, days[i].m_RewardAmount);
    }
}

// Looks for a neighbouring pair whose left value is at least the right one; finding none means
// strictly rising. 500, 600, 700 passes and 500, 500 fails. An empty list or a single value
// passes, having no pair to compare.
template <class Value>
bool IsRising(const std::vector<Value>& values) {
    return std::adjacent_find(values.begin(), values.end(), std::greater_equal<>()) == values.end();
}

TEST_F(ShippedTablesTest, HQFacilitiesAndBoosts) {
    // Each price must be above the one before it and less than a quarter higher: after 100, the
    // next has to lie between 100 and 125, both ends excluded. The last pair compared is levels
    // 199 and 200.
    for (int level = 1; level < 200; ++level) {
        const PlinkNumber price = HQ().GetUpgradeCost(level, 1);
        const PlinkNumber next = HQ().GetUpgradeCost(level + 1, 1);
        ASSERT_TRUE(price < next && next < price * 1.25f) << "the price jumps after level " << level;
    }

    // This has to stop the test on a mismatch, because the loop reads both lists by the same
    // index. The loop then checks the order too: row and stored name must agree at each index.
    ASSERT_EQ(Settings().m_FacilitiesData.size(), kStoredFacilityNames.size());
    for (int index = 0; index < kStoredFacilityCount; ++index) {
        const FacilityData& facility = Facility(index);
        EXPECT_EQ(facility.m_FacilityName, kStoredFacilityNames[index]);
        EXPECT_TRUE(facility.m_OriginalTemplate && facility.m_IconSprite) << facility.m_FacilityName;
        ExpectText(facility.m_FacilityName + "_NAME");
        ExpectText(facility.m_PrestigeData->m_PrestigeAbilityNameLocalizationID);
        ExpectText(facility.m_PrestigeData->m_PrestigeAbilityLocalizationDescriptionID);
    }

    for (const BoostType type : kBoostTypes) {
        const BoostController& boost = *Boost(type).m_BoostController;
        ASSERT_GT(boost.GetBoostMaxLevel(), 1);
        // Starts by comparing level 1 with level 0, so even the first row must improve on having
        // no level.
        for (int level = 1; level <= boost.GetBoostMaxLevel(); ++level)
            EXPECT_GT(boost.GetBoostEffect(level), boost.GetBoostEffect(level - 1));
    }
}

TEST_F(ShippedTablesTest, AchievementsDailiesAndQuests) {
    AchievementsDataManager& goals = *AchievementsDataManager::Instance();
    // The equal sizes work together with the lookup of each id: the lookup finds a row without a
    // stored id, and the size shows up a stored id without a row.
    EXPECT_EQ(goals.GetAchievements().size(), kStoredAchievementIds.size());
    for (const auto& [id, category] : goals.GetAchievements()) {
        EXPECT_THAT(kStoredAchievementIds, testing::Contains(id));
        EXPECT_TRUE(IsRising(category.m_AchievementTargetValue) && IsRising(category.m_TargetRudar)) << id;
        // The lists of a category run in parallel, so one stage number must be a valid index into
        // all four.
        for (int stage = 0; stage < category.m_AchievementCount; ++stage) {
            ExpectText(category.m_AchievementDesc[stage]);
            ExpectReward(category.m_RewardType[stage], category.m_RewardItemID[stage],
                         category.m_AchievementReward[stage]);
        }
    }

    EXPECT_EQ(goals.GetDailyAchievements().size(), kStoredDailyAchievementIds.size());
    for (const auto& [id, daily] : goals.GetDailyAchievements()) {
        EXPECT_THAT(kStoredDailyAchievementIds, testing::Contains(id));
        ExpectText(daily.m_AchievementTitle);
        ExpectText(daily.m_AchievementDesc);
    }

    // Checked in one direction only: a stored quest id without a row would pass here.
    for (const auto& [id, quest] : goals.GetQuests()) {
        EXPECT_THAT(kStoredQuestIds, testing::Contains(id));
        ExpectText(quest.m_QuestDescription);
    }
}

TEST_F(ShippedTablesTest, StoryLines) {
    for (const int line : StoryEventsManager::kLines) {
        const StoryQuestModule* stage = StoryEventsManager::Instance()->m_StoryQuestList.at(line);
        // Walks the chain to its closing stage, whose own texts and icon are not checked. A chain
        // that breaks off leaves the pointer null instead, which the check after the loop reports.
        for (; stage && !stage->m_IsEndOfStory; stage = stage->m_NextQuest) {
            EXPECT_TRUE(Registry().LoadAchievementSprite(stage->m_SpriteIconName)) << stage->m_SpriteIconName;
            ExpectText(stage->m_QuestNameLocalizationStringID);
            ExpectText(stage->m_QuestDescriptionLocalizationStringID);
            EXPECT_FALSE(stage->IsQuestComplete())
                << "a new player has done " << stage->m_QuestDescriptionLocalizationStringID;
            for (const std::string& key : {stage->m_StartStoryDialogue, stage->m_EndStoryDialogue})
                EXPECT_TRUE(key.empty() || Resources::Exists("dialogue/" + key + ".tsv")) << key;
        }
        EXPECT_NE(stage, nullptr) << "line " << line << " has no closing stage";
    }
}

TEST_F(ShippedTablesTest, CalendarsAndThePremiumCatalogue) {
    ExpectCalendar(1001);
    ExpectCalendar(1002);
    ASSERT_EQ(ShopProductsDataManager::GetShopCategoryList().size(), 3u);
    for (const ShopCategoryData& category : ShopProductsDataManager::GetShopCategoryList()) {
        for (const ShopProductData& product : category.m_Products) {
            // Compares addresses, not contents: the lookup must return this very entry, so two
            // products that share an id cannot both pass.
            EXPECT_EQ(ShopProductsDataManager::GetShopProductData(product.m_ProductID), &product);
            EXPECT_TRUE(category.m_CategoryName == ShopCategoryEnum::SEASONAL ||
                        ShopProductsDataManager::GetProductIcon(product.m_ProductID))
                << product.m_IconPath;
            ExpectReward(product.m_RewardType, product.m_TechnicalName, product.m_Amount);
            for (const std::string& id :
                 {product.m_Title, product.m_Description, product.m_ShortDescription, product.m_SaleText})
                EXPECT_TRUE(id.empty() || Global_Localisation::HasText(id)) << id;
        }
    }

    // What the gem shop sells for Gems must outlast a prestige like what it sells for money.
    const GemShopTable offers = GemShopTable::Parse(Resources::Require("tables/gem_shop.csv"));
    // With an empty list the loops below would pass without checking anything.
    ASSERT_FALSE(offers.m_TroopsList.empty() || offers.m_BuildingsList.empty());
    for (const auto* list : {&offers.m_TroopsList, &offers.m_BuildingsList}) {
        for (const SeasonalShopProductData& offer : *list) {
            ExpectLastingItem(offer.m_ProductType, offer.m_ProductID);
            EXPECT_GT(offer.m_Price, 0) << offer.m_ProductID;
        }
    }
}

TEST_F(ShippedTablesTest, EverySeason) {
    RealSeasonalShopDataManager& shop = *RealSeasonalShopDataManager::Instance();
    // Starts at 1, so the enum's zero value is not tried as a season.
    for (int number = 1; number < static_cast<int>(CurrentSeason::COUNT); ++number) {
        const auto season = static_cast<CurrentSeason>(number);
        SCOPED_TRACE(NameOf(season));
        // Must come first: the title, the catalogue and the shop lists read below are not told
        // which season is meant.
        Settings().SetCurrentSeason(season);
        ExpectCalendar(shop.GetSeasonalCalendarId(season));
        EXPECT_THAT(shop.GetLocalisedSeasonalShopTitle(), testing::Not(testing::HasSubstr("SEASONAL_")));
        // Relies on the order of the categories: the last one must offer the season's premium
        // troop.
        EXPECT_THAT(
            ShopProductsDataManager::GetShopCategoryList().back().m_Products,
            testing::Contains(testing::Field(&ShopProductData::m_TechnicalName, shop.GetPremiumTroopTechName(season))));
        EXPECT_THAT(shop.GetSeasonalDecoration(season), testing::Each(testing::IsTrue()));
        EXPECT_EQ(shop.m_PackageShopData.size(), 5u);
        for (const RealSeasonalShopItemData& package : shop.m_PackageShopData)
            ExpectText(package.m_TechName + "_NAME");

        // A copy, since entries are erased from it as they are bought while the shop keeps its own
        // lists.
        std::vector<RealSeasonalShopItemData> unsold = shop.m_TroopShopData;
        unsold.insert(unsold.end(), shop.m_BuildingShopData.begin(), shop.m_BuildingShopData.end());
        for (const RealSeasonalShopItemData& item : unsold) {
            const bool isTroop = item.m_ItemType == SeasonalShopItemType::TROOP;
            ExpectLastingItem(isTroop ? RewardTypeEnum::TROOPS : RewardTypeEnum::BUILDINGS, item.m_TechName);
            EXPECT_TRUE(item.m_Theme == SeasonTheme::NONE || shop.GetThemeIcon(item.m_Theme));
            EXPECT_EQ(item.m_Theme, shop.GetItemSeasonThemeByTechnicalName(
                                        item.m_TechName, shop.GetSearchSeasonKey(season), shop.GetSeasonTheme(season)));
            // Holds both ways: an item with a requirement must explain it, and an item without one
            // must show no text.
            EXPECT_EQ(shop.GetLocalisedUnlockRequirementText(item.m_Requirement, item.m_RequirementAmount,
                                                             item.m_RequiredTechnicalName, item.m_UnlockTheme)
                          .empty(),
                      item.m_Requirement == UnlockRequirement::NONE);
        }

        // Buying one of each, as they unlock, reaches them all.
        const auto buy = [&](const RealSeasonalShopItemData& item) {
            // Returning false leaves the item in the list for a later pass; returning true removes
            // it as bought.
            if (!shop.IsPassUnlockRequirement(item.m_Requirement, item.m_RequirementAmount,
                                              item.m_RequiredTechnicalName, item.m_UnlockTheme))
                return false;
            if (item.m_ItemType == SeasonalShopItemType::TROOP)
                Account().AddOwnedTroop(item.m_TechName);
            else
                OwnBuildings(item.m_TechName, 1);
            return true;
        };
        // Each pass buys what is open, then the owned counts are brought up to date for the next.
        // If B needs A and stands before it, the first pass buys A, the second buys B, and the
        // third erases nothing and ends the loop. Items that wait for each other end it too, still
        // unsold.
        while (std::erase_if(unsold, buy) > 0)
            shop.CalculateCurrentSeasonOwned();
        // The message is built only on failure, so front() is not called on an empty list.
        EXPECT_TRUE(unsold.empty()) << unsold.front().m_TechName << " stays locked";
    }
}

} // namespace
} // namespace plink
