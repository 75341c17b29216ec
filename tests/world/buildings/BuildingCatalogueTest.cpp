/*
 * Checks the table of buildings for sale against the item models and footprints, and the tools
 * that read building names and models. The catalogue tests run inside a started game because
 * unlocking depends on the current account, while the tools tests need just the engine. Logged
 * errors count as results here: TakeErrors hands them over, and the tests that provoke some
 * compare them with what they expect.
 */
#include "BuildingTest.h"

#include "engine/assets/Models.h"
#include "foundation/templates/TemplateDataManager.h"
#include "foundation/text/Global_Localisation.h"
#include "presentation/models/ItemModels.h"
#include "world/buildings/BuildingMappingData.h"
#include "world/buildings/BuildingPlacementSettings.h"
#include "world/buildings/BuildingTilePositionGeneratorScript.h"
#include "world/tiles/PrebakedHexData.h"

namespace plink {
namespace {

using ::testing::ElementsAre;

using BuildingCatalogueTest = BuildingTest;

TEST_F(BuildingCatalogueTest, RowsAreReadAndBadOnesStayEmpty) {
    const std::string shortLine = "a,,c,BUILD_X,d,SEASONAL,1,e,0,Upgrade HQ,50,0,NONE,f";
    const std::string badNumber = "a,b,c,BUILD_X,d,SEASONAL,1,e,0,Upgrade HQ,soon,0,NONE,f";
    // The blank line after the first row gives no entry, while each bad line keeps an empty one,
    // so an index into the result still follows the order of the filled lines. The short line has
    // an empty second field, and the other bad one has a word where a number belongs.
    const auto rows = BuildingDataManager::ReadCatalogue(
        "a,b,c,BUILD_X,d,SEASONAL,1,e,0,Upgrade HQ,50,0,NONE,f\r\n\n" + shortLine + "\n" + badNumber +
        "\na,b,c,KOGG_TIKO_CYAN_RED,d,-,0,e,1,Build it,-,3," + kHut + ",f");
    std::vector<std::string> errors = TakeErrors();
    // Text lookups can log as well. With those dropped, the log has to hold exactly the two bad
    // lines, in the order they were read.
    std::erase_if(errors, [](const std::string& error) { return error.starts_with("[GetText]"); });
    EXPECT_THAT(errors, ElementsAre(shortLine, badNumber));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0].m_Seasonal && rows[0].m_AddToCount && !rows[0].m_Unlocked);
    EXPECT_EQ(rows[0].m_UnlockConditionText, "Requires HQ Lvl 50");
    // BUILD_X names no colour and comes out as BLUE, while the id in the last row ends in RED.
    EXPECT_EQ(rows[0].m_Colour, ColourType::BLUE);
    // The joined string is empty only when both names are.
    EXPECT_EQ(rows[1].m_TechnicalName + rows[2].m_TechnicalName, "");
    EXPECT_EQ(rows[3].m_Race, TroopRace::TIKO);
    EXPECT_EQ(rows[3].m_Colour, ColourType::RED);
    EXPECT_EQ(rows[3].m_UnlockConditionText,
              "Build 3x " + Global_Localisation::GetText(std::string(kHut) + "_NAME") + " first!");

    // The same rows are asked before and after the account changes, so the answer has to come from
    // the account at the time of the call.
    EXPECT_FALSE(rows[0].IsBuildingUnlocked() || rows[3].IsBuildingUnlocked());
    Account().SetHQLevel(50);
    Account().AddOwnedBuilding(kHut);
    EXPECT_TRUE(rows[0].IsBuildingUnlocked() && rows[3].IsBuildingUnlocked());
}

TEST_F(BuildingCatalogueTest, EveryBuildingIsSoldInOnePlaceAndCanBeUnlocked) {
    // A multiset keeps duplicates, so a building that is sold in two places makes the final
    // comparison fail, just as a missing one does.
    std::multiset<std::string> sold(Buildings().m_GemBuildingList.begin(), Buildings().m_GemBuildingList.end());
    EXPECT_EQ(sold.size(), 30u);
    sold.insert(Buildings().m_SeasonalBuildingList.begin(), Buildings().m_SeasonalBuildingList.end());
    for (const BuildingUnlockData& row : Buildings().m_UnlockData) {
        EXPECT_NE(row.m_UnlockCondition, BuildingUnlockCondition::NONE) << row.m_TechnicalName;
        if (row.m_UnlockCondition == BuildingUnlockCondition::PREVBUILDINGBUILT) {
            // At this point the set holds the gem and seasonal buildings and the rows above. A
            // requirement that points further down the table, or at the row itself, therefore
            // fails, which rules out rows that wait for each other.
            EXPECT_TRUE(sold.contains(row.m_UnlockBuildingRequiredTechnicalName)) << row.m_TechnicalName;
        }
        sold.insert(row.m_TechnicalName);
    }
    std::multiset<std::string> all;
    for (const ItemModel& item : ItemModels::Buildings())
        all.insert(item.id);
    EXPECT_EQ(sold, all);

    Account().SetHQLevel(25);
    for (const int row : {0, 1}) {
        EXPECT_TRUE(Buildings().m_UnlockData[row].m_TechnicalName.starts_with(kHut));
        EXPECT_TRUE(Buildings().m_UnlockData[row].IsBuildingUnlocked()) << "the tutorial offers it";
    }
}

TEST_F(BuildingCatalogueTest, EveryFootprintLiesOnTheTilesAtEveryTurn) {
    for (const ItemModel& item : ItemModels::Buildings()) {
        SceneObject* building = Instantiate(TemplateDataManager::Instance()->GetBuildingTemplate(item.id));
        ASSERT_TRUE(building) << item.id;
        const auto& placement = *building->Get<BuildingPlacementSettings>();
        // The turns are 30, 90, 150, 210, 270 and 330 degrees, added to the building's own initial
        // rotation.
        for (float turn = 30.0f; turn < 360.0f; turn += 60.0f) {
            std::set<int> sites;
            for (const Vec3& offset : placement.m_ActualPositions)
                sites.insert(PrebakedHexData::GetTileID(AngleAxis(placement.m_InitialRotation + turn, kUp) * offset));
            // The set is sorted, so its first entry is the lowest id. Tile 0 has to be covered,
            // and a negative id would fail here too.
            EXPECT_EQ(*sites.begin(), 0) << item.id;
            // Two offsets that land on one tile merge in the set and leave the count short of the
            // model's tiles.
            EXPECT_EQ(int(sites.size()), item.tiles) << item.id;
        }
    }
}

using BuildingToolsTest = EngineTest;

TEST_F(BuildingToolsTest, AnIdNamesItsRecipeStarsAndColour) {
    const ItemModel& garage = *ItemModels::Find("BUILD_TIKO_BARRACKS_ALL_03_4STAR_RED");
    EXPECT_EQ(garage.recipe, "buildings/tiko_barracks_all_03");
    EXPECT_EQ(garage.variant.level, 4);
    EXPECT_THAT(garage.variant.tags, ElementsAre("red", "tiles2"));
    EXPECT_TRUE(garage.variant.palette.contains("accent"));
    EXPECT_TRUE(ItemModels::Find("TROOP_TIKO_01_1STAR")->variant.palette.empty());
    EXPECT_EQ(ItemModels::Find("PLK_TROOP_TIKO_BLOON_01_PINK")->recipe, "troops/plk_tiko_bloon_01");
    // Other star grades of this recipe exist, but Find does not fall back on them.
    EXPECT_EQ(ItemModels::Find("BUILD_TIKO_BARRACKS_ALL_03_1STAR"), nullptr);
}

TEST_F(BuildingToolsTest, ModelNamesAreParsed) {
    using Theme = BuildingTheme;
    using Type = BuildingItemType;
    using People = BuildingRacialType;
    using Function = BuildingFunction;
    using Subtype = BuildingSubtype;
    using Grade = BuildingGrade;
    // The last number is the star count: 1STAR gives 1, and names without stars give 0. GRASS
    // becomes the subtype of the gate, but the silo's subtype stays Unset. The last two names
    // leave the data at its defaults, yet only one error is logged for the whole list.
    const std::pair<const char*, BuildingMappingData> cases[] = {
        {"BUILD_TIKO_BARRACKS_ALL_01_1STAR",
         {Theme::BASIC, Type::BUILD, People::TIKO, Function::BARRACKS, Subtype::ALL, Grade::Grade1, 1}},
        {"BUILD_ALL_SILOFRUIT_GRASS_HI",
         {Theme::BASIC, Type::BUILD, People::ALL, Function::STORAGE_FRUIT, Subtype::Unset, Grade::HI, 0}},
        {"BASE_FOREST_GATE_GRASS_03",
         {Theme::FOREST, Type::BASE, People::ALL, Function::GATE, Subtype::GRASS, Grade::Grade3, 0}},
        {"PLK_BUILD_TIKO_PAU_01", {}},
        {"BUILD_TIKO_BARRACKS", {}},
    };
    for (const auto& [name, expected] : cases) {
        BuildingMappingData parsed;
        parsed.SetupFromName(name);
        EXPECT_TRUE(parsed.IsMatchingData(expected)) << name;
    }
    EXPECT_THAT(TakeErrors(), ElementsAre("Building Name is not properly formatted!"));
}

TEST_F(BuildingToolsTest, TheFootprintFinderChecksThreeRingsAndSeesWhatAModelCovers) {
    SceneObject& hut = NewObject();
    // A quarter turn does not map a hex grid onto itself, so the comparison below also shows that
    // turning the object does not carry the checked positions onto other tiles.
    hut.SetEuler({0.0f, 90.0f, 0.0f});
    Models::AddTo(hut, "samples/hut");
    auto& finder = hut.Add<BuildingTilePositionGeneratorScript>();
    RunFrames(2);
    std::set<int> sites;
    for (const Vec3& position : finder.m_PositionsToCheck)
        sites.insert(PrebakedHexData::GetTileID(position));
    EXPECT_EQ(sites, PrebakedHexData::GetAllIndicesNear(0, 2));
    EXPECT_EQ(finder.m_PossibleTilePositions.size(), 1u);

    hut.SetLocalScale(3.0f);
    finder.GeneratePositions();
    // The enlarged model covers the centre and its six neighbours. The result is 7 and not 8, so a
    // second run replaces what the first one found.
    EXPECT_EQ(finder.m_PossibleTilePositions.size(), 7u);
}

} // namespace
} // namespace plink
