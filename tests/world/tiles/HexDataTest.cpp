/*
 * Checks the fixed geometry of the island's hexagonal tiles and the readers of level and campaign
 * data, without starting a game. The tile tests pin positions, ring numbering, neighbours and
 * gates to known values. The reader tests feed in small made-up data and check what a bad row or a
 * failed lookup gives back, and which of these log an error.
 */
#include "support/EngineTest.h"

#include "world/tiles/CampaignMapData.h"
#include "world/tiles/Global_LevelFileManager.h"
#include "world/tiles/PrebakedHexData.h"

namespace plink {
namespace {

using Hex = PrebakedHexData;
using testing::ElementsAre;
using testing::HasSubstr;
using HexDataTest = EngineTest;

// Saves hold world positions, so these must never move.
TEST_F(HexDataTest, SitesStandWhereSavesExpectThem) {
    const std::pair<int, Vec3> sites[] = {{1, {0.4254518f, 0.0f, -0.7369040f}},
                                          {57, {3.4036140f, 0.0f, 0.0000004f}},
                                          {226, {-3.8290651f, 0.0f, -6.6321359f}},
                                          {270, {4.2545180f, 0.0f, -5.8952298f}}};
    // A position belongs to a tile if it is close enough to its centre: 0.09 off still finds it,
    // 0.11 off gives -1. Height counts as well as sideways distance.
    for (const auto& [index, position] : sites) {
        EXPECT_LT(glm::distance(Hex::GetTilePositions()[index], position), 3e-6f);
        EXPECT_EQ(Hex::GetTileID(position + kRight * 0.09f), index);
        EXPECT_EQ(Hex::GetTileID(position + kUp * 0.11f), -1);
    }
}

TEST_F(HexDataTest, RingsLinksGatesAndDistricts) {
    // Tiles are numbered ring by ring from the centre without gaps, so the index after a ring's
    // last one opens the next ring. Ring 1 ends at 6, and the tiles within one step of the centre
    // number 7.
    for (int ring = 0; ring <= 9; ++ring) {
        EXPECT_EQ(Hex::GetTileRing(Hex::GetRingFirstIndex(ring)), ring);
        EXPECT_EQ(Hex::GetTileRing(Hex::GetRingLastIndex(ring) + 1), ring + 1);
        EXPECT_EQ(int(Hex::GetAllIndicesNear(0, ring).size()), Hex::GetRingLastIndex(ring) + 1);
    }
    EXPECT_EQ(Hex::GetRingFirstIndex(10), -1);
    // Tile 217 is the first of the outermost ring, at a corner, so it has only three neighbours:
    // one further in and one on each side, where 270 closes the ring. An index beyond the map
    // gives an empty list.
    EXPECT_THAT(Hex::GetAllAdjacentIndices(217), ElementsAre(169, 218, 270));
    EXPECT_THAT(Hex::GetAllAdjacentIndices(300), ElementsAre());

    int type = 0, angle = 0;
    EXPECT_TRUE(Hex::GetGateTileData(175, type, angle) && type == 2 && angle == -60);
    EXPECT_TRUE(!Hex::GetGateTileData(0, type, angle) && type == -1);
    EXPECT_TRUE(Hex::IsGateTile(221) && !Hex::IsGateTile(220));

    const auto edges = Hex::GetDistrictGatePairData();
    EXPECT_EQ(edges.size(), 552u);
    // An edge on the outside of the map has no district across it and carries -1.
    EXPECT_EQ(std::ranges::count(edges, -1, &Hex::DistrictEdge::otherDistrict), 90);
}

TEST_F(HexDataTest, TheLevelReaderSkipsWhatItCannotRead) {
    std::deque<TileDataRuntime> tiles;
    // The first row shows that brackets and commas are accepted. The blank line and the BLD line
    // are passed over silently, while the short row and the one with nan each log an error with
    // their line number.
    Global_LevelFileManager::ReadTileDataFromTextAsset("Grass_1 (1, 0, 2) (0, 1, 0, 0) 6 17\r\n"
                                                       "\r\n"
                                                       "BLD anything\n"
                                                       "Sand_Road 1 2\n"
                                                       "Sand_Road 1 nan 2 0 0 0 1 2\n"
                                                       "Rock_Court 3 0 4 0 0 0 1 8",
                                                       tiles);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("level:4:"), HasSubstr("level:5:")));
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0].m_GlobalPosition, Vec3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(tiles[0].m_Rotation.y, 1.0f);
    EXPECT_EQ(tiles[0].m_TileID, 17);
    // The last row stops after its status and names no tile ID, yet the tile still gets one.
    EXPECT_EQ(tiles[1].m_TileID, 1);
    EXPECT_TRUE(tiles[1].IsHole() && !tiles[0].IsHole());
    tiles[0].SetIsHole(true);
    // The hole is one bit, 8, added to the status that was read: 6 + 8 = 14.
    EXPECT_EQ(int(tiles[0].m_TileStatus), 14);
}

TEST_F(HexDataTest, CampaignLookupsAnswerAMissWithADummy) {
    CampaignMapData campaign{.m_CampaignStageDataArray = {{.m_StageID = "beach", .m_StageIndex = 4}}};
    EXPECT_EQ(campaign.GetStageIndexFromID("beach"), 4);
    EXPECT_EQ(campaign.GetCampaignStageDataFromID("cave").m_StageIndex, -1);
    // Looks for a stage whose own index is 0. The only stage stands first in the array but has
    // index 4, so this is a miss.
    EXPECT_EQ(campaign.GetStageIDFromIndex(0), "StageIDNotFound");

    const CampaignMapDataScriptable design{{"one"}, {"First"}, {{.m_StageIDArray = {"beach"}, .m_RokArray = {7}}}};
    // Only one of the loot arrays is filled; the others are empty and count as 0 instead of being
    // read past their end.
    EXPECT_THAT(design.GetStageDataFromID("one").LootFromStageID("beach"), ElementsAre(0, 0, 0, 0, 7, 0));
    EXPECT_EQ(design.GetStageDataCountFromID("two"), -1);
    EXPECT_EQ(design.GetCampaignIDFromIndex(1), "CampaignIDNotFound");
    // Of the misses above, only this lookup logs an error.
    EXPECT_THAT(TakeErrors(), ElementsAre("GetCampaignIDFromIndex: Campaign ID Not Found"));
}

} // namespace
} // namespace plink
