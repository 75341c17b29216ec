// PlinkNumber's readers: ints, the stored form and the form of the data tables.
#include "foundation/numbers/DigitColumns.h"
#include "foundation/numbers/PlinkNumber.h"
#include "foundation/text/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace plink {
namespace {

constexpr int kBase = DigitColumns::kBase;
constexpr int kGroupDigits = DigitColumns::kGroupDigits;
constexpr std::size_t kNone = std::string_view::npos;

// An int that is written with digits alone.
std::optional<int> ParseDigits(std::string_view text) {
    // A sign anywhere makes the text fail before ParseInt sees it. ReadStored has no such check
    // and hands its pieces over as they are.
    return text.find_first_of("+-") == std::string_view::npos ? Strings::ParseInt(text) : std::nullopt;
}

// The value of a text of digits, times ten to the shift. A negative shift cuts digits off.
PlinkNumber FromDigits(std::string digits, std::int64_t shift) {
    // More zeros than a number can hold go straight into its exponent.
    const std::int64_t surplus = std::max<std::int64_t>(shift / kGroupDigits - PlinkNumber::kMaxSize, 0) * kGroupDigits;
    // One resize both appends zeros and cuts digits: "25" with a shift of 5 becomes "2500000", and
    // "125" with a shift of -2 becomes "1". A shift that cuts more digits than there are leaves
    // none, which gives 0.
    digits.resize(std::max<std::int64_t>(std::ssize(digits) + shift - surplus, 0), '0');

    std::vector<int> groups((digits.size() + kGroupDigits - 1) / kGroupDigits);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Groups are counted from the last digit, so only the leading one can be short: "2500000"
        // fills 2, 500 and 0.
        int& group = groups[groups.size() - 1 - (digits.size() - 1 - i) / kGroupDigits];
        group = group * 10 + (digits[i] - '0');
    }
    return PlinkNumber(groups, static_cast<int>(surplus));
}

} // namespace

// The number keeps a value even when the report is made: -150 is stored as 150.
PlinkNumber::PlinkNumber(int number) {
    if (!ReadInt(number))
        ReportError(fmt::format("PlinkNumber(int number) Parse Error 1 : {}\nparse value : -", number));
}

void PlinkNumber::Init(int number) {
    if (!ReadInt(number))
        ReportError(fmt::format("PlinkNumber  Init(int number) Parse Error 1 :\nnumber : {}\nparse value : -", number));
}

// Fills the groups from the back, and Init strips the unused ones in front. -1500 becomes the
// groups -1 and 500, while -150 has a leading group of three digits, so its sign is dropped and
// the result is false. For 0 nothing is filled and first stays one past the end, so the test for a
// negative number must come before groups[first] is read.
bool PlinkNumber::ReadInt(int number) {
    std::array<int, 4> groups{};
    std::size_t first = groups.size();
    // Widened before std::abs because the lowest int has no positive counterpart. Its magnitude,
    // 2,147,483,648, just fits the four groups.
    for (std::int64_t rest = std::abs(std::int64_t{number}); rest > 0; rest /= kBase)
        groups[--first] = static_cast<int>(rest % kBase);

    // The sign takes the place of a digit in the leading group.
    const bool signIsLost = number < 0 && groups[first] >= kBase / 10;
    if (number < 0 && !signIsLost)
        groups[first] = -groups[first];
    Init(groups, 0);
    return !signIsLost;
}

PlinkNumber::PlinkNumber(std::string_view number, int exponent) {
    ReadStored(Strings::Split(number, ",.", Strings::EmptyPieces::Drop), exponent, "PlinkNumber(string", number);
}

void PlinkNumber::Init(std::string_view number, int exponent) {
    ReadStored(Strings::Split(number, ",.", Strings::EmptyPieces::Drop), exponent, "PlinkNumber Init(string", number);
}

PlinkNumber::PlinkNumber(const std::vector<std::string>& number, int exponent) {
    Init(number, exponent);
}

void PlinkNumber::Init(const std::vector<std::string>& number, int exponent) {
    ReadStored(number, exponent, "PlinkNumber(List<string>", Strings::Join(number, " ") + " ");
}

// A piece that cannot be read is reported and leaves no group behind, so the pieces around it
// close up. Those past the tenth group are not parsed; the zeros put in for them let Init raise
// the exponent by 3 each.
void PlinkNumber::ReadStored(std::span<const std::string> pieces, int exponent, std::string_view reader,
                             std::string_view text) {
    std::vector<int> groups;
    for (const std::string& piece : pieces) {
        // Past the tenth group a piece counts only for its length.
        const std::optional<int> group = groups.size() < kMaxSize ? Strings::ParseInt(piece) : 0;
        if (group) {
            groups.push_back(*group);
        } else {
            ReportError(fmt::format("{} number, int exponent) Parse Error :\nnumber : {} exponent : {} child : {}",
                                    reader, text, exponent, piece));
        }
    }
    Init(groups, exponent);
}

void PlinkNumber::InitWithFloatExponentString(std::string_view number) {
    // Reports a part that cannot be read and hands back the empty value, so that each caller
    // decides what stands in for it.
    const auto read = [number](std::string_view part, int error, std::string_view label, std::size_t point = kNone) {
        const std::optional<int> value = ParseDigits(part);
        if (!value) {
            ReportError(fmt::format("PlinkNumber InitWithFloatExponentString(string number) Parse Error {} :\n"
                                    "number : {}{}{}{}",
                                    error, number, label, part,
                                    point == kNone ? "" : fmt::format("\ndecimalIndex : {}", point)));
        }
        return value;
    };

    const std::size_t letter = number.find(Strings::Contains(number, "E") ? 'E' : 'e');
    // Stays 0 when there is no letter. The std::min below keeps substr from throwing when the text
    // ends at the letter, as in "3E".
    int exponent = 0;
    // The character after the letter is the sign, which is taken to be "+".
    if (letter != kNone)
        exponent = read(number.substr(std::min(letter + 2, number.size())), 1, " exponentString ").value_or(0);

    const std::string_view mantissa = number.substr(0, letter);
    const std::size_t point = mantissa.find('.');
    const int whole =
        read(mantissa.substr(0, point), point == kNone ? 5 : 2, "\nlargeDecimalValue String : ", point).value_or(0);
    // The fraction is parsed only to check it; its text is what counts, since an int would lose
    // leading zeros. "1.05E+4" gives the digits "105" and a shift of 4 - 2, hence 10500. A
    // fraction that fails is left out and the whole part stands.
    std::string_view fraction;
    if (point != kNone && read(mantissa.substr(point + 1), 3, "\nsmallDecimalValue String : ", point))
        fraction = Strings::Trim(mantissa.substr(point + 1));

    *this = FromDigits(std::to_string(whole).append(fraction), exponent - std::ssize(fraction));
}

PlinkNumber PlinkNumber::FromFloatExponentString(std::string_view number) {
    PlinkNumber result;
    result.InitWithFloatExponentString(number);
    return result;
}

} // namespace plink
