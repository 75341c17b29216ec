/*
 * Pins down the text helpers at their edges: empty pieces, numbers that do not fit, braces without
 * an argument and enum values without a name.
 */
#include "foundation/text/Strings.h"

#include "foundation/text/TextTable.h"
#include "foundation/utilities/EnumNames.h"
#include "support/EngineTest.h"

namespace plink {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

using StringsTest = EngineTest;

// The gap at 1 gives the tests a value that has no name.
enum class Fruit { APPLE, PEAR = 2 };

TEST_F(StringsTest, SplitsTextsAndTables) {
    EXPECT_THAT(Strings::Split(",a;;b,", ",;"), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Strings::Split(",a;;b,", ",;", Strings::EmptyPieces::Drop), ElementsAre("a", "b"));
    // The blank line makes no row, and with a tab as separator the comma is ordinary text.
    EXPECT_THAT(TextTable::Parse("a\t\tb\r\n\r\nc,d", '\t'),
                ElementsAre(ElementsAre("a", "", "b"), ElementsAre("c,d")));
}

TEST_F(StringsTest, ReadsOnlyWholeNumbersThatFit) {
    EXPECT_EQ(Strings::ParseInt(" +42\r"), 42);
    // One below the smallest 32-bit number; 2147483648 further down is one above the largest, so
    // ParseInt refuses it.
    EXPECT_EQ(Strings::ParseInt64("-2147483649"), -2147483649);
    EXPECT_EQ(Strings::ParseFloat("1.5E+2"), 150.0f);
    for (const char* text : {"", " ", "+", "+-1", "1x", "1.0", "1 2", "0x10", "2147483648"})
        EXPECT_EQ(Strings::ParseInt(text), std::nullopt) << text;
    for (const char* text : {"", "1,5", "nan", "inf", "1e99"})
        EXPECT_EQ(Strings::ParseFloat(text), std::nullopt) << text;
}

TEST_F(StringsTest, FillsPlaceholdersOnce) {
    // Inserted text is not searched again, so the {1} that comes in for {0} stays. Doubled braces
    // become single ones.
    EXPECT_EQ(Strings::Format("{1} {0} {{{2}}} {3}", "{1}", 7, 0.1f, 1772452800.25), "7 {1} {0.1} 1772452800.25");
    // A placeholder without an argument stays visible and is reported once.
    EXPECT_EQ(Strings::Format("{0} {1} } {x} {", "a"), "a {1} } {x} {");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(StringsTest, NamesEnumValuesBothWays) {
    EXPECT_EQ(NameOf(Fruit::PEAR), "PEAR");
    EXPECT_EQ(NameOf(static_cast<Fruit>(1)), "1");
    EXPECT_EQ(ParseEnum<Fruit>("PEAR\r"), Fruit::PEAR);
    // A number is accepted only if it has a name: 2 is PEAR, but 1 is refused.
    EXPECT_EQ(ParseEnum<Fruit>("2"), Fruit::PEAR);
    for (const char* text : {"", "pear", "1", "-1", "99"})
        EXPECT_EQ(ParseEnum<Fruit>(text), std::nullopt) << text;
}

} // namespace
} // namespace plink
