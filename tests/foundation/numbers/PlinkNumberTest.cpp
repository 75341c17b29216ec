/*
 * Pins down the arithmetic, parsing and display of a number held as up to ten groups of three
 * decimal digits, most significant first, with an exponent of ten for the groups cut off below
 * them. Most expectations compare the held form, because digits are truncated at known steps and
 * the exact result matters. Random tests check the class against machine integers and against a
 * slow version that writes out each group and zero. Bad input is reported as an error and still
 * yields a number, so those tests take the logged errors afterwards.
 */
#include "foundation/numbers/PlinkNumber.h"

#include "support/EngineTest.h"

#include <bit>
#include <climits>
#include <limits>
#include <random>

namespace plink {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

using PlinkNumberTest = EngineTest;

PlinkNumber Table(std::string_view text) {
    return PlinkNumber::FromFloatExponentString(text);
}

// Shows groups and exponent as they are held, so a comparison of two results does not depend on
// the number's own equality operator.
std::string Stored(const PlinkNumber& number) {
    return number.GetValueString() + " e" + number.GetExponentString();
}

// Pow changes the number in place, so this wraps it for use inside a table of cases.
PlinkNumber Power(int base, int power) {
    PlinkNumber number(base);
    number.Pow(power);
    return number;
}

void ExpectStored(std::initializer_list<std::pair<PlinkNumber, const char*>> cases) {
    for (const auto& [number, stored] : cases)
        EXPECT_EQ(Stored(number), stored);
}

// The largest value that ten groups hold without an exponent: adding 1 needs an eleventh group.
const char* const kTenNines = "999.999.999.999.999.999.999.999.999.999";

// Subtraction gives the distance between two numbers, so 3 - 5 is 2. When a carry makes an
// eleventh group, the lowest group is dropped and the exponent grows by 3.
TEST_F(PlinkNumberTest, AddsAndSubtractsWithinTenGroups) {
    ExpectStored({
        {PlinkNumber(999) + PlinkNumber(1), "1.000 e0"},
        {Table("1E+27") + Table("1E+27"), "2.000.000.000.000.000.000.000.000.000 e0"},
        {PlinkNumber(kTenNines, 0) + PlinkNumber(1), "1.000.000.000.000.000.000.000.000.000 e3"},
        {PlinkNumber(1000) - PlinkNumber(999), "1 e0"},
        {PlinkNumber(3) - PlinkNumber(5), "2 e0"},
        {Table("1E+60") - Table("1E+60"), "0 e0"},
        {Table("1E+600") - PlinkNumber(1), "999.999.999.999.999.999.999.999.999.999 e570"},
        // What the leading groups lose comes back out of the exponent.
        {PlinkNumber("1.0.0.0.0.0.0.0.0.7", 6) - PlinkNumber("1.0.0.0.0.0.0.0.0.0", 6), "7.000.000 e0"},
    });
}

// 1E+36 is held with exponent 9, so the addend loses its last three groups and the other seven are
// added. 1E+39 has exponent 12, and there the addend is ignored whole, although its upper six
// groups would still overlap. The order of the operands makes no difference.
TEST_F(PlinkNumberTest, DropsAnAddendFourGroupsOfExponentBelow) {
    const PlinkNumber addend(kTenNines, 0);
    EXPECT_EQ(Stored(Table("1E+36") + addend), "1.000.000.999.999.999.999.999.999.999 e9");
    EXPECT_EQ(Table("1E+39") + addend, Table("1E+39"));
    EXPECT_EQ(addend + Table("1E+39"), Table("1E+39"));
}

TEST_F(PlinkNumberTest, ScalesByAFloatInTruncatingSteps) {
    ExpectStored({
        {PlinkNumber(999'999) * 1.1f, "1.099.998 e0"},
        {PlinkNumber(7) * 0.3f, "2 e0"},
        {PlinkNumber(1500) * 0.5f, "750 e0"},
        {Table("1E+60") * 0.0f, "0 e0"},
        {PlinkNumber("1.0.0.0.0.0.0.0.0.1", 3) * 0.5f, "500.000.000.000.000.000.000.000.000.500 e0"},
    });
    PlinkNumber price(1000);
    // Each step starts from the truncated result of the one before: 42,875 * 3.5 = 150,062.5 is
    // kept as 150,062, which then gives 525,217. Carrying the half along would give 525,218.
    for (const int expected : {3'500, 12'250, 42'875, 150'062, 525'217})
        EXPECT_EQ(price *= 3.5f, expected);
}

TEST_F(PlinkNumberTest, CarriesOversizedGroupsFully) {
    EXPECT_EQ((PlinkNumber(500) * 7200).GetBigNumberFormat(), "3.600M");
    // 512 * 2^40 fills five groups from one, so a single carry is not enough.
    EXPECT_EQ(Stored(PlinkNumber(512) * 0x1p40f), "562.949.953.421.312 e0");
    EXPECT_EQ((PlinkNumber(2) * 1.0625e38f).GetScientificNumberFormat(), "2.12e38");
    EXPECT_EQ(PlinkNumber("786084", 0), 786'084);
    // A group of more than three digits carries into the one above: 1 * 1000 + 2500 = 3500.
    EXPECT_EQ(PlinkNumber("1.2500", 0), 3'500);
}

// The steps written out on every group and every zero, in wide integers: what the quick ways must agree with.
struct Written {
    std::vector<std::int64_t> groups; // most significant first, zeros included

    // One zero group is added for every 3 of exponent, so the last group always counts units.
    explicit Written(const PlinkNumber& number) : groups(number.GetGroups().begin(), number.GetGroups().end()) {
        groups.resize(groups.size() + number.GetExponent() / 3);
    }

    // Needs at least one group and changes the groups in place. Carries must come first, since
    // they can fill a leading zero group that would otherwise be stripped.
    PlinkNumber Normalised() {
        for (std::size_t i = groups.size() - 1; i > 0; --i) {
            groups[i - 1] += groups[i] / 1000;
            groups[i] %= 1000;
        }
        // The loop above leaves the front group unbounded. A front of 3,600,000 becomes 3600 and
        // 0, then 3, 600 and 0.
        while (groups.front() >= 1000) {
            const std::int64_t above = groups.front() / 1000;
            groups.front() %= 1000;
            groups.insert(groups.begin(), above);
        }
        const auto first = std::ranges::find_if(groups, [](std::int64_t group) { return group != 0; });
        if (first == groups.end())
            return PlinkNumber();
        // Groups after the tenth are cut without rounding and counted in the exponent: twelve
        // groups keep ten and give exponent 6.
        const std::vector<int> kept(first, first + std::min<std::ptrdiff_t>(groups.end() - first, 10));
        return PlinkNumber(kept, static_cast<int>(3 * (groups.end() - first - std::ssize(kept))));
    }
};

PlinkNumber WrittenSum(const PlinkNumber& a, const PlinkNumber& b) {
    const auto& [smaller, larger] = std::minmax(a, b);
    // Exponents here are multiples of 3, so 9 apart is still added and 12 apart is not.
    if (larger.GetExponent() - smaller.GetExponent() >= 10)
        return larger;
    Written sum(larger), addend(smaller);
    sum.groups.resize(std::max(sum.groups.size(), addend.groups.size()));
    // The resize puts its zeros at the end, where each would multiply the number by 1000. The
    // rotation brings them to the front, where they change nothing.
    std::ranges::rotate(sum.groups, sum.groups.end() - (sum.groups.size() - Written(larger).groups.size()));
    // Both numbers end in their units group, so they are lined up from the back.
    for (std::size_t i = 0; i < addend.groups.size(); ++i)
        sum.groups[sum.groups.size() - 1 - i] += addend.groups[addend.groups.size() - 1 - i];
    return sum.Normalised();
}

PlinkNumber WrittenProduct(const PlinkNumber& a, float factor) {
    Written product(a);
    // What a group loses below its whole part, in thousandths, passes to the next lower group. The
    // fraction of the last group is dropped.
    std::int64_t fractionAbove = 0;
    for (std::int64_t& group : product.groups) {
        // The scaling stays in float because its rounding decides the digits being compared. For
        // 999,999 * 1.1 the upper group gives 1098 and passes 900 down, the lower gives 1098 + 900
        // = 1998, and the carry makes 1.099.998.
        const float scaled = static_cast<float>(group) * factor;
        const auto whole = static_cast<std::int64_t>(scaled);
        group = whole + fractionAbove;
        fractionAbove = static_cast<std::int64_t>((scaled - static_cast<float>(whole)) * 1000.0f);
    }
    return product.Normalised();
}

TEST_F(PlinkNumberTest, ScalesAndAddsAsTheWrittenOutStepsDo) {
    // A fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937 chance(4);
    const auto number = [&] {
        std::vector<int> groups(1 + chance() % 10);
        for (int& group : groups)
            group = static_cast<int>(chance() % 1000);
        // The first group is never zero, as in a normalised number.
        groups[0] = 1 + static_cast<int>(chance() % 999);
        // Only a number with all ten groups in use gets an exponent. The range of 0 to 27 puts
        // pairs on both sides of the cut-off for sums.
        return PlinkNumber(groups, groups.size() == 10 ? 3 * static_cast<int>(chance() % 10) : 0);
    };
    const auto factor = [&] {
        constexpr float kUsual[] = {0.0f, 1e-7f,  0.0004f, 0.003f,  0.3f, 0.5f,      1.0f,
                                    1.1f, 1.205f, 3.5f,    7200.0f, 1e5f, 999'999.9f};
        // Half the factors come from the list, the others are a fraction below 1 times a power of
        // two up to 2^20.
        return chance() % 2
                   ? kUsual[chance() % std::size(kUsual)]
                   : std::ldexp(static_cast<float>(chance() % 1'000'000) / 1e6f, static_cast<int>(chance() % 21));
    };
    for (int i = 0; i < 20000; ++i) {
        const PlinkNumber a = number(), b = number();
        const float scale = factor();
        ASSERT_EQ(Stored(a + b), Stored(WrittenSum(a, b))) << Stored(a) << " + " << Stored(b);
        ASSERT_EQ(Stored(a * scale), Stored(WrittenProduct(a, scale))) << Stored(a) << " * " << scale;
    }
}

// Powers of zero and below give 1. 2E+40 * 3E+50 is 6E+90, held as 6 with nine zero groups and
// exponent 63.
TEST_F(PlinkNumberTest, MultipliesAndRaises) {
    ExpectStored({
        {PlinkNumber(123'456) * PlinkNumber(789), "97.406.784 e0"},
        {PlinkNumber() * Table("1E+60"), "0 e0"},
        {Table("2E+40") * Table("3E+50"), "6.000.000.000.000.000.000.000.000.000 e63"},
        {Power(1000, 11), "1.000.000.000.000.000.000.000.000.000 e6"},
        {Power(2, 64), "18.446.744.073.709.551.616 e0"},
        {Power(7, 1), "7 e0"},
        {Power(7, 0), "1 e0"},
        {Power(7, -2), "1 e0"},
    });
}

TEST_F(PlinkNumberTest, AgreesWithMachineIntegers) {
    std::mt19937 chance(1);
    // Ignores the exponent, which is 0 here: a product of two 31-bit values is far below ten
    // groups and also fits in 64 bits.
    const auto digits = [](const PlinkNumber& number) {
        std::int64_t value = 0;
        for (const int group : number.GetGroups())
            value = value * 1000 + group;
        return value;
    };
    for (int i = 0; i < 5000; ++i) {
        // The first shift keeps the value non-negative as an int, and the second, by 0 to 30 bits,
        // mixes small and large magnitudes.
        const int a = static_cast<int>(chance() >> 1) >> chance() % 31;
        const int b = static_cast<int>(chance() >> 1) >> chance() % 31;
        ASSERT_EQ(digits(PlinkNumber(a) + PlinkNumber(b)), std::int64_t{a} + b);
        ASSERT_EQ(digits(PlinkNumber(a) - PlinkNumber(b)), std::abs(a - b));
        ASSERT_EQ(digits(PlinkNumber(a) * PlinkNumber(b)), std::int64_t{a} * b);
        ASSERT_TRUE((PlinkNumber(a) <=> PlinkNumber(b)) == (a <=> b));
    }
    // The left side has the larger leading group but is the smaller number, so the exponent has to
    // count too.
    EXPECT_LT(PlinkNumber(kTenNines, 3), PlinkNumber("1.0.0.0.0.0.0.0.0.0", 6));
    EXPECT_EQ(PlinkNumber::Comparison(PlinkNumber(5), PlinkNumber(1000)), -1);
    EXPECT_EQ(PlinkNumber::Comparison(PlinkNumber(1000), PlinkNumber(5)), 1);
}

// Dots and commas both separate groups and are not decimal points, so 1.5 means 1 * 1000 + 5.
// Groups after the tenth are not read but still raise the exponent: two of them turn 3 into 9.
TEST_F(PlinkNumberTest, ReadsTheStoredForm) {
    ExpectStored({
        {PlinkNumber("951,974", 0), "951.974 e0"},
        {PlinkNumber("1.5", 0), "1.005 e0"},
        {PlinkNumber("0.0..12", 0), "12 e0"},
        {PlinkNumber("", 0), "0 e0"},
        {PlinkNumber("1.2.3.4.5.6.7.8.9.10.x.12", 3), "1.002.003.004.005.006.007.008.009.010 e9"},
        {PlinkNumber(std::vector<std::string>{"12", "5"}, 0), "12.005 e0"},
        {PlinkNumber(), "0 e0"},
        {PlinkNumber(1'000'005), "1.000.005 e0"},
        {PlinkNumber(1'234'567), "1.234.567 e0"},
    });
    // 12,345 with exponent 4 is 123,450,000, regrouped so that the exponent is used up.
    EXPECT_THAT(PlinkNumber::GetExpandedNumbersList(std::array{12, 345}, 4), ElementsAre(123, 450, 0));
}

// Here the dot is a decimal point, and digits left below the units are cut: 1.2345E+2 is 123.
// Zeros after the point keep their place, so 1.05e+3 is 1050.
TEST_F(PlinkNumberTest, ReadsTheTableForm) {
    ExpectStored({
        {Table("1500"), "1.500 e0"},
        {Table("12.9"), "12 e0"},
        {Table("1.5E+6"), "1.500.000 e0"},
        {Table("1.05e+3"), "1.050 e0"},
        {Table("1.0E+3"), "1.000 e0"},
        {Table("2.5E+6"), "2.500.000 e0"},
        {Table("3.99"), "3 e0"},
        {Table("0.5E+3"), "500 e0"},
        {Table("1.2345E+2"), "123 e0"},
        {Table("1.05E+15"), "1.050.000.000.000.000 e0"},
        {Table("9.876543219E+9"), "9.876.543.219 e0"},
        {Table("1E+40"), "10.000.000.000.000.000.000.000.000.000 e12"},
    });
}

// Digits are cut, not rounded, so 1,999,999 shows 1.999M. Letter pairs start at 1E+15 with aa and
// advance once per group: 1E+90 is 25 steps on, at az, and 1E+93 is ba. An exponent that is no
// multiple of 3 shifts the digits across groups.
TEST_F(PlinkNumberTest, ShowsCutDigitsAndASuffix) {
    const std::tuple<PlinkNumber, const char*, const char*> cases[] = {
        {PlinkNumber(999), "999", "999"},
        {PlinkNumber(1000), "1.000K", "1.00e3"},
        {PlinkNumber(12'345), "12.345K", "1.23e4"},
        {PlinkNumber(1'999'999), "1.999M", "1.99e6"},
        {PlinkNumber(1'000'000), "1.000M", "1.00e6"},
        {PlinkNumber(1'234'567), "1.234M", "1.23e6"},
        {PlinkNumber(INT_MAX), "2.147B", "2.14e9"},
        {PlinkNumber("999.999.999.999.999", 0), "999.999T", "9.99e14"},
        {Table("1E+15"), "1.000aa", "1.00e15"},
        {Table("1E+18"), "1.000ab", "1.00e18"},
        {Table("1E+27"), "1.000ae", "1.00e27"},
        {Table("1E+30"), "1.000af", "1.00e30"},
        {Table("1E+90"), "1.000az", "1.00e90"},
        {Table("1E+93"), "1.000ba", "1.00e93"},
        {PlinkNumber("12.345.678", 1), "123.456M", "1.23e8"},
        {PlinkNumber("12.345.678", 2), "1.234B", "1.23e9"},
    };
    for (const auto& [number, display, scientific] : cases) {
        EXPECT_EQ(number.GetBigNumberFormat(), display);
        EXPECT_EQ(number.GetScientificNumberFormat(), scientific);
    }
}

// The ratio uses the target's first three digits and cuts both numbers at the same place: 1239
// toward 2469 is 123 / 246 = 0.5, and 5 toward 1000 is 0 / 100. It stops at 1, and a target of 0
// counts as reached.
TEST_F(PlinkNumberTest, MeasuresProgressFromThreeDigits) {
    const std::tuple<const char*, const char*, float> cases[] = {
        {"500", "1000", 0.5f},       {"50", "1000", 0.05f},  {"5", "1000", 0.0f},
        {"1000", "1000", 1.0f},      {"2000", "1000", 1.0f}, {"0", "0", 1.0f},
        {"0", "10", 0.0f},           {"3", "12", 0.25f},     {"1239", "2469", 0.5f},
        {"2.5E+59", "1E+60", 0.25f},
    };
    for (const auto& [own, target, ratio] : cases)
        EXPECT_FLOAT_EQ(Table(own).GetProgressRatio(Table(target)), ratio) << own << " toward " << target;
}

TEST_F(PlinkNumberTest, ReportsBadInputAndCarriesOn) {
    EXPECT_EQ(PlinkNumber("1.x.5", 0), 1005);
    // The text is split in threes from the end, which leaves the minus sign as a group of its own.
    // That group is reported and skipped, so the sign is lost.
    EXPECT_EQ(PlinkNumber(-123'456), 123'456);
    EXPECT_EQ(Table("2.xE+3"), 2000);
    EXPECT_EQ(Stored(PlinkNumber(5) * -2.0f), "-10 e0");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("PlinkNumber(string number, int exponent) Parse Error :\nnumber : 1.x.5 exponent : 0 "
                            "child : x",
                            "PlinkNumber(int number) Parse Error 1 : -123456\nparse value : -",
                            "PlinkNumber InitWithFloatExponentString(string number) Parse Error 3 :\nnumber : 2.xE+3\n"
                            "smallDecimalValue String : x\ndecimalIndex : 1",
                            "PlinkNumberError: Multiplication\n5 e0\n*\n-2\nResult\n-10 e0"));

    // A single-digit negative keeps its sign in its only group, so the report comes from the sum
    // instead.
    EXPECT_EQ(Stored(PlinkNumber(-5) + PlinkNumber(2)), "-3 e0");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Addition\n-5 e0\n+\n2 e0")));
    // A factor that is not a number leaves the value as it was, with one report.
    EXPECT_EQ(PlinkNumber(5) * std::numeric_limits<float>::quiet_NaN(), 5);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(PlinkNumberTest, SurvivesRandomBytes) {
    std::mt19937 chance(2);
    const auto noise = [&] {
        // Mostly characters that occur in numbers, so that the text reaches deep into the parser,
        // with about one byte in sixteen arbitrary.
        constexpr std::string_view kLikely = "0123456789999..,,Ee+- ";
        std::string text(chance() % 48, ' ');
        for (char& byte : text)
            byte = chance() % 16 ? kLikely[chance() % kLikely.size()] : static_cast<char>(chance());
        return text;
    };
    for (int i = 0; i < 5000; ++i) {
        const PlinkNumber a(noise(), static_cast<int>(chance()) >> chance() % 32);
        const PlinkNumber b = i % 2 ? Table(noise()) : PlinkNumber(noise(), static_cast<int>(chance()));
        for (const PlinkNumber& result :
             {a, b, a + b, a - b, a * b, a * std::bit_cast<float>(std::uint32_t(chance()))}) {
            // The maximum needs a non-empty range, so each result must hold at least one group.
            ASSERT_LT(std::ranges::max(result.GetGroups()), 1000);
            ASSERT_FALSE(result.GetBigNumberFormat().empty() || result.GetScientificNumberFormat().empty());
            const float ratio = result.GetProgressRatio(b);
            // A NaN ratio fails both comparisons, so this rules it out as well.
            ASSERT_TRUE(ratio >= 0.0f && ratio <= 1.0f);
        }
        // Reports are expected for such input, so they are cleared after each round.
        TakeErrors();
    }
}

} // namespace
} // namespace plink
