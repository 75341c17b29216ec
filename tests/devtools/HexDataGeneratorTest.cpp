/*
 * Runs the hex generator in the test's folder and checks its tile positions, links and text files
 * against the prebaked island tables and known counts. The tool does its work during RunFrames, so
 * rings and folder are set before that, and the results are read from its vectors afterwards. A
 * run over the output of an earlier one leaves the vectors empty.
 */
#include "support/EngineTest.h"

#include "devtools/hex/Tool_HexDataGenerator.h"
#include "world/tiles/PrebakedHexData.h"

#include <fstream>

namespace plink {
namespace {

class HexDataGeneratorTest : public EngineTest {
protected:
    const Tool_HexDataGenerator& Generate(int rings) {
        auto& tool = NewObject().Add<Tool_HexDataGenerator>();
        tool.m_NumberOfRings = rings;
        tool.m_Folder = Folder() / "ToolGenerated";
        RunFrames();
        return tool;
    }
};

// Nine rings around a centre tile hold 1 + 6 * (1 + 2 + ... + 9) = 271 tiles.
TEST_F(HexDataGeneratorTest, NineRingsGiveTheIslandsTables) {
    const Tool_HexDataGenerator& tool = Generate(9);
    ASSERT_EQ(tool.m_TilePositions.size(), 271u);
    std::vector<int> starts, ends;
    for (int site = 0; site < 271; ++site) {
        EXPECT_LT(glm::distance(tool.m_TilePositions[site], PrebakedHexData::GetTilePositions()[site]), 3e-6f) << site;
        // Links are listed by start tile, with the neighbours in the table's order, and the
        // comparison below is exact in both. A pair of neighbours appears once in each direction,
        // so 756 borders give 1512 links.
        for (const int neighbour : PrebakedHexData::GetAllAdjacentIndices(site)) {
            starts.push_back(site);
            ends.push_back(neighbour);
        }
    }
    EXPECT_EQ(starts.size(), 1512u);
    EXPECT_EQ(tool.m_LinkStartTileIndex, starts);
    EXPECT_EQ(tool.m_LinkEndTileIndex, ends);
}

TEST_F(HexDataGeneratorTest, TheCountsFollowTheRings) {
    // One ring: the centre has 6 links and the 6 outer tiles have 3 each, so 6 + 18 = 24.
    const struct {
        int rings;
        std::size_t tiles, links;
    } cases[] = {{0, 1, 0}, {1, 7, 24}, {10, 331, 1860}};
    for (const auto& [rings, tiles, links] : cases) {
        const Tool_HexDataGenerator& tool = Generate(rings);
        EXPECT_EQ(tool.m_TilePositions.size(), tiles) << rings;
        EXPECT_EQ(tool.m_LinkStartTileIndex.size(), links) << rings;
        EXPECT_EQ(tool.m_LinkEndTileIndex.size(), links) << rings;
        for (std::size_t link = 0; link < tool.m_LinkStartTileIndex.size(); ++link)
            for (std::size_t other = 0;; ++other) {
                // Ends the search for a link without a reverse, as the inner loop has no bound of
                // its own.
                ASSERT_LT(other, links) << "no reverse of link " << link;
                if (tool.m_LinkStartTileIndex[other] == tool.m_LinkEndTileIndex[link] &&
                    tool.m_LinkEndTileIndex[other] == tool.m_LinkStartTileIndex[link])
                    break;
            }
        // The next ring count would otherwise meet this folder and generate nothing.
        std::filesystem::remove_all(Folder() / "ToolGenerated");
    }
}

TEST_F(HexDataGeneratorTest, AFolderThatCannotBeMadeStopsTheRun) {
    // A plain file takes the folder's name, so the folder cannot be created.
    ASSERT_TRUE(std::ofstream(Folder() / "ToolGenerated") << "a file in the way");
    const Tool_HexDataGenerator& tool = Generate(2);
    EXPECT_THAT(tool.m_TilePositions, testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cannot make")));
    EXPECT_EQ(tool.Owner().ChildCount(), 0);
}

TEST_F(HexDataGeneratorTest, ItWritesSourceTextAndLeavesItAloneAfterwards) {
    Generate(1);
    // The second run asks for two rings, yet the files must still be those of one ring, whose last
    // tile is 6 and starts three links.
    EXPECT_THAT(Generate(2).m_TilePositions, testing::IsEmpty());
    std::string positions, links;
    std::getline(std::ifstream(Folder() / "ToolGenerated/HexDataFile.txt"), positions);
    std::getline(std::ifstream(Folder() / "ToolGenerated/HexLinkFile.txt"), links);
    // getline removes only the line feed, so the carriage return of the written line ending
    // remains.
    EXPECT_EQ(positions, "const Vec3 m_TilePositions[] = {{0.0000000f, 0, 0.0000000f}, \r");
    EXPECT_THAT(links, testing::EndsWith("6 , 6 , 6  };\r"));
}

} // namespace
} // namespace plink
