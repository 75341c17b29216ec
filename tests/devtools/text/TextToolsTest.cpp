/*
 * Runs the localisation converter and the font character parser on small inputs and compares the
 * files they write character for character. The converter takes tab-separated lines, keeps those
 * marked 1 that have an id, and fills a template's two placeholders with lookup cases and table
 * rows. Both tools work during RunFrames, so input and template must be in place before it.
 */
#include "devtools/text/LocalizationTextConverter.h"
#include "devtools/text/ToolFiles.h"
#include "devtools/text/UniqueFontParser.h"
#include "platform/storage/Files.h"
#include "support/PlatformTest.h"

namespace plink {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr const char* kSource = "Global_Localisation.cpp";

class TextToolsTest : public PlatformTest {
protected:
    static void Convert(std::string sheet) {
        NewObject().Add<LocalizationTextConverter>().m_OriginalLocalizationData = std::move(sheet);
        RunFrames();
    }

    // A file that does not exist shows up as a plain mismatch in the comparison.
    static std::string Read(std::string_view name) { return ReadWholeFile(ToolFile(name)).value_or("(missing)"); }
};

TEST_F(TextToolsTest, WritesACaseAndARowOfTenForEachLineInUse) {
    WriteToolFile("template.txt", "cases:\r\n<INSERT_CASE>rows:\n<INSERT_TEXT>end");
    // The heading, the line marked 0 and the two lines without an id are dropped. MENU OK and FULL
    // remain and are numbered 0 and 1 by their place among the kept lines, not by their row in the
    // sheet.
    Convert("use\tid\tEN\n\n1\tMENU OK\tSay \"ok\"\\nC:\\\r\n0\tOFF\tx\n1\r\n1\t\tnameless\n"
            "1\tFULL\ta\tb\tc\td\te\tf\tg\th\ti\r\n");
    const std::string cases = "if (textID == \"MENUOK\") return 0;\nif (textID == \"FULL\") return 1;\n";
    // The case drops the space of the id and the row keeps it. In the texts quotes and the lone
    // backslash are escaped, but a written \n stays as it is. Short rows are filled with empty
    // strings up to ten.
    const std::string rows = R"(LocalizationTextData{"MENU OK", "Say \"ok\"\nC:\\", "", "", "", "", "", "", "", ""},
LocalizationTextData{"FULL", "a", "b", "c", "d", "e", "f", "g", "h", "i"},
)";
    EXPECT_EQ(Read(kSource), "cases:\n" + cases + "rows:\n" + rows + "end\n\n");
    EXPECT_EQ(Read("localizationtest.txt"),
              cases + "const std::vector<LocalizationTextData> m_LocalizationData{\n" + rows + "}\n");
}

TEST_F(TextToolsTest, ARepeatedIdStopsTheConversion) {
    WriteToolFile("template.txt", "<INSERT_CASE>");
    WriteToolFile(kSource, "old");
    // The unused AB does not count, but "A B" becomes AB without its space and repeats the first
    // id. The output ends before it and the old source file stays.
    Convert("1\tAB\n\n0\tAB\n1\tA B\n1\tC");
    EXPECT_THAT(TakeErrors(), ElementsAre("Duplicate textID found for: AB at row: 2", StartsWith("Write to file")));
    EXPECT_EQ(Read("localizationtest.txt"), "if (textID == \"AB\") return 0;\n");
    EXPECT_EQ(Read(kSource), "old");
}

TEST_F(TextToolsTest, TheSourceSurvivesAMissingEmptyOrUnreadableTemplate) {
    WriteToolFile(kSource, "old");
    Convert("1\tA");
    WriteToolFile("template.txt", "");
    Convert("1\tA");
    std::filesystem::remove(ToolFile("template.txt"));
    // A directory under the template's name exists but cannot be read as a file.
    std::filesystem::create_directory(ToolFile("template.txt"));
    Convert("1\tA");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[ReadTemplate] unable to find"),
                                          StartsWith("[ReadTemplate] error"), StartsWith("[ReadTemplate] error")));
    EXPECT_EQ(Read(kSource), "old");
}

TEST_F(TextToolsTest, ListsEachCodePointOnceInTheOrderOfAppearance) {
    // The two rare kanji take four bytes in UTF-8 and differ only in the last, so a comparison by
    // less than whole code points would fail. Tabs and line ends are left out, and the space is
    // kept.
    NewObject().Add<UniqueFontParser>().m_FileToConvert = "ba\tあ𠮷\r\nいあ 𠮟ab𠮷";
    RunFrames();
    EXPECT_EQ(Read("uniqueFontChartest.txt"), "baあ𠮷い 𠮟");
}

} // namespace
} // namespace plink
