/*
 * Compares the pictures that the program asks for with those it has, and looks for ones that are
 * blank, cut off or alike. The tests gather paths from the source text, the tables, the dialogue
 * and the enums and hand them to ExpectPicture, or to ExpectSomePicture where only the beginning
 * is known. Both let paths in the folders made from models pass without a lookup. Several tests
 * end by requiring that m_PathsChecked is above zero, since a search that found no paths would
 * otherwise succeed.
 */
#include "economy/boosts/BoostType.h"
#include "economy/shops/CurrentSeason.h"
#include "economy/shops/SeasonTheme.h"
#include "engine/assets/Pictures.h"
#include "engine/assets/Resources.h"
#include "engine/render/Bitmap.h"
#include "foundation/text/Strings.h"
#include "foundation/text/TextTable.h"
#include "foundation/utilities/EnumNames.h"
#include "support/EngineTest.h"
#include "support/SourceFolder.h"
#include "world/skins/IslandHeadSkinData.h"
#include "world/skins/IslandSkinData.h"
#include "world/skins/SkinsScene.h"

#include <fstream>
#include <regex>

namespace plink {
namespace {

const std::string kAssets = "UI/UIAssets/";
// Fainter than this is the soft rim of a shape or a shadow.
constexpr int kVisibleAlpha = 48;

// These folders are filled from the models, whose own tests cover them.
bool IsRenderedFromAModel(const std::string& path) {
    // The slash at the end of each folder matters: without it, a picture whose name merely begins
    // with "Skins" would be let through.
    return std::ranges::any_of(std::array{"UnitIcons/", "BuildingIcons/", "FacilityIcons/", "Skins/"},
                               [&](const char* folder) { return path.starts_with(kAssets + folder); });
}

// A single pixel of at least half opacity in an outer row or column is enough. Fainter ones are
// ignored, so a soft shadow may run up to the border.
bool TouchesItsEdge(const Bitmap& bitmap) {
    const auto isSolid = [&](int x, int y) { return bitmap.At(x, y).a >= 128; };
    for (int x = 0; x < bitmap.width; ++x)
        if (isSolid(x, 0) || isSolid(x, bitmap.height - 1))
            return true;
    for (int y = 0; y < bitmap.height; ++y)
        if (isSolid(0, y) || isSolid(bitmap.width - 1, y))
            return true;
    return false;
}

// The rows of a table that are not comments.
std::vector<TextTable::Row> Rows(const std::string& file) {
    std::vector<TextTable::Row> rows = TextTable::Load(file, file.ends_with(".csv") ? ',' : '\t');
    // Emptiness is tested first because row[0] needs a cell. Callers may therefore read the first
    // cell of any row they get.
    std::erase_if(rows, [](const TextTable::Row& row) { return row.empty() || row[0].starts_with('#'); });
    return rows;
}

// A missing picture is no error while the game runs, only a gap on the screen, so it has to be caught here.
class ShippedPicturesTest : public EngineTest {
protected:
    void ExpectPicture(const std::string& path, const std::string& place) {
        // Counts the path before looking, so those rendered from models count as well. The
        // expectation does not stop the test, and one run lists all the gaps it meets.
        ++m_PathsChecked;
        EXPECT_TRUE(IsRenderedFromAModel(path) || Pictures::Find(path)) << place << " asks for " << path;
    }

    // For a path that its user goes on to complete.
    void ExpectSomePicture(const std::string& stem, const std::string& place) {
        // One picture that begins with the stem is enough, so this cannot tell whether each
        // possible ending has one. It leaves m_PathsChecked alone.
        EXPECT_TRUE(IsRenderedFromAModel(stem) || !Pictures::List(stem).empty()) << place << " asks for " << stem;
    }

    // GoogleTest makes a new fixture for each test, so every test counts from zero.
    int m_PathsChecked = 0;
};

TEST_F(ShippedPicturesTest, NoneIsBlankOrCutOff) {
    for (const std::string& path : Pictures::List()) {
        const Picture picture = Pictures::Find(path);
        // Has to stop the test, as a picture that was not found cannot be painted below.
        ASSERT_TRUE(picture) << path;
        const Bitmap bitmap = picture.Paint();
        const auto visible = std::ranges::count_if(bitmap.pixels, [](Pixel pixel) { return pixel.a >= kVisibleAlpha; });
        // More than a fiftieth of the pixels must be visible: of 64 by 64, which is 4096, at least
        // 82.
        EXPECT_GT(visible, std::ssize(bitmap.pixels) / 50) << path << " is blank";
        // Boards and bars, which are named in lower case, are meant to run to their edges.
        if (path.starts_with(kAssets) && std::isupper(picture.Name().front())) {
            // Counts only the pictures whose edges are examined, so the check at the end fails if
            // the naming rule no longer selects any.
            ++m_PathsChecked;
            EXPECT_FALSE(TouchesItsEdge(bitmap)) << path << " is cut off";
        }
    }
    EXPECT_GT(m_PathsChecked, 0);
}

TEST_F(ShippedPicturesTest, EveryPathInTheCodeHasAPicture) {
    // A path may be completed by a "+" after it or by a "{}" within it; one that ends in "/" or "_" always is.
    const std::regex literal(R"re("((?:UI/UIAssets|kit|sheets)/[\w/]*)("(?! *\+)|))re");
    const std::regex hudPicture(R"re(HudPicture\("(\w+)"\))re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceFolder())) {
        if (!entry.is_regular_file())
            continue;
        const std::string place = entry.path().filename();
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            // Skips lines that are comments as a whole; a path in a comment behind code is still
            // checked.
            if (!Strings::Contains(line, "\"") || Strings::Trim(line).starts_with("//"))
                continue;
            for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end; ++match) {
                const std::string path = match->str(1);
                // The second group is the closing quote, and it is empty if a "+" follows or the
                // path breaks off at another character. So "kit/Board" is looked up whole, while
                // "kit/Icon{}" is searched by the stem kit/Icon.
                if (match->length(2) == 0 || path.ends_with('/') || path.ends_with('_'))
                    ExpectSomePicture(path, place);
                else
                    ExpectPicture(path, place);
            }
            for (std::sregex_iterator match(line.begin(), line.end(), hudPicture), end; match != end; ++match)
                ExpectPicture(kAssets + "HUD/" + match->str(1), place);
        }
    }
    EXPECT_GT(m_PathsChecked, 0);
}

TEST_F(ShippedPicturesTest, EveryShopRowHasItsPicture) {
    for (const std::string& file : Resources::List("tables/")) {
        const bool isSeasonalShop = file.starts_with("tables/seasonal/");
        // Splitting at commas, tabs and line ends alike serves both kinds of table, as the place
        // of a cell in its row does not matter here.
        for (const std::string& cell : Strings::Split(Resources::Require(file), ",\t\r\n")) {
            if (cell.starts_with(kAssets))
                ExpectPicture(cell, file);
            else if (isSeasonalShop && Strings::Contains(cell, "_BUY_PACK"))
                ExpectPicture(kAssets + "Shop/Season/" + cell, file);
        }
    }
    EXPECT_GT(m_PathsChecked, 0);
}

TEST_F(ShippedPicturesTest, EveryAchievementAndStoryStageHasAnIcon) {
    // Columns count from zero. They are read with at(), so a row that is too short throws instead
    // of passing unnoticed.
    constexpr int kCategoryColumn = 2, kStoryIconColumn = 3;
    for (const TextTable::Row& stage : Rows("tables/achievements.csv")) {
        const std::string& category = stage.at(kCategoryColumn);
        // The last character picks the icon: a category ending in 2 asks for UI_BOOST_ICON_2.
        // Facility categories are left out of the check.
        if (category.starts_with("BOOST"))
            ExpectPicture(kAssets + "UI_BOOST_ICON_" + category.back(), stage[0]);
        else if (category.starts_with("VIDEO"))
            ExpectPicture(kAssets + "Shop/UI_Icon_WatchVideo", stage[0]);
        else if (!category.starts_with("FACILITY"))
            ExpectPicture(kAssets + category, stage[0]);
    }
    for (const TextTable::Row& stage : Rows("tables/story_quests.tsv"))
        ExpectPicture(kAssets + stage.at(kStoryIconColumn), stage.at(1));
    EXPECT_GT(m_PathsChecked, 0);
}

TEST_F(ShippedPicturesTest, EveryDialogueLineHasItsPortraits) {
    constexpr int kLeftColumn = 3, kRightColumn = 4;
    for (const std::string& key : Resources::ListNames("dialogue/", "", ".tsv"))
        for (const TextTable::Row& line : Rows("dialogue/" + key + ".tsv"))
            for (const int column : {kLeftColumn, kRightColumn})
                if (line.at(column) != "DEFAULT")
                    ExpectPicture(kAssets + "Portraits/" + line[column], key);
    EXPECT_GT(m_PathsChecked, 0);
}

TEST_F(ShippedPicturesTest, EverySeasonThemeAndBoostHasItsPictures) {
    // Starts at 1, so the value 0 of the enum needs no pictures; the same holds for the themes
    // below.
    for (int number = 1; number < int(CurrentSeason::COUNT); ++number) {
        const std::string season = NameOf(CurrentSeason(number));
        for (const std::string& path :
             {"Season/UI_ICON_CURRENCY_" + season, "Season/UI_POPUP_SEASONAL_" + season,
              "Season/UI_POPUP_SEASONAL_" + season + "_SIDE", "Shop/Season/SHOP_SEASONAL_" + season + "_BUY_PACK01"})
            ExpectPicture(kAssets + path, season);
    }
    for (int number = 1; number < int(SeasonTheme::COUNT); ++number)
        ExpectPicture(kAssets + "Season/UI_ICON_THEME_" + NameOf(SeasonTheme(number)), "a theme");
    for (const BoostType boost : kBoostTypes)
        ExpectPicture(kAssets + "UI_ICON_" + NameOf(boost), "a boost");
}

// The prestige shop and the HQ tab show these, drawn from the island and head models.
TEST_F(ShippedPicturesTest, EverySkinHasAPictureOfItsOwn) {
    RegisterSkinTemplates();
    std::vector<std::string> ids;
    // Ends at the first number that is no value of the enum, so the values must follow one another
    // from 0.
    for (int index = 0; const auto skin = EnumFromInt<IslandSkinEnum>(index); ++index)
        ids.push_back("ISLANDSKIN_" + NameOf(*skin));
    for (int index = 0; const auto skin = EnumFromInt<IslandHeadSkinEnum>(index); ++index)
        ids.push_back("ISLANDHEADSKIN_" + NameOf(*skin));
    // Fails when a skin is added or a gap in the values ends a loop early, so that none is left
    // out unnoticed.
    ASSERT_EQ(ids.size(), 5u + 4u);

    std::vector<std::vector<Pixel>> seen;
    for (const std::string& id : ids) {
        const Picture picture = Pictures::Find(kAssets + "Skins/" + id);
        ASSERT_TRUE(picture) << id;
        std::vector<Pixel> pixels = picture.Paint().pixels;
        EXPECT_GT(std::ranges::count_if(pixels, [](Pixel pixel) { return pixel.a >= kVisibleAlpha; }),
                  std::ssize(pixels) / 10)
            << id << " is blank";
        // Compares with the skins before it, pixel by pixel, and joins them only afterwards, or it
        // would match itself. A difference in one pixel is enough to pass.
        EXPECT_EQ(std::ranges::count(seen, pixels), 0) << id << " looks like another skin";
        seen.push_back(std::move(pixels));
    }
}

TEST_F(ShippedPicturesTest, TheWindowIconBorrowsNothing) {
    const std::string svg = Resources::Require("pictures/WindowIcon.svg");
    // Paints the picture as the game finds it, then the SVG text alone at the same size. Equal
    // pixels show that the icon needs nothing from outside its own file.
    const Bitmap asLoaded = Pictures::Find("WindowIcon").Paint();
    EXPECT_TRUE(Bitmap::FromSvg(svg, asLoaded.width, asLoaded.height).pixels == asLoaded.pixels);
}

} // namespace
} // namespace plink
