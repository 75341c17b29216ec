/*
 * Checks the number and field texts of the saves and cuts entries into fields, refusing what does
 * not fit. A big number has to pass IsStoredNumber before a PlinkNumber is built from it. The
 * reader splits its text once and then hands the fields out in order, through overloads picked by
 * the type of the target, which all rest on the string_view one.
 */
#include "player_data/saves/SaveText.h"

#include "foundation/numbers/PlinkNumber.h"
#include "foundation/text/Strings.h"
#include "foundation/time/TimeUtility.h"

#include <algorithm>
#include <fmt/format.h>

namespace plink {

namespace {

// Far beyond anything that play can reach, and small enough for any sum of exponents.
constexpr int kMaxExponent = 100'000;
// Nine digits make at most 999,999,999, which a 32-bit int can hold.
constexpr std::size_t kMaxGroupDigits = 9;

} // namespace

bool IsStoredNumber(std::string_view value) {
    return std::ranges::all_of(Strings::SplitViews(value, "."), [](std::string_view group) {
        return !group.empty() && group.size() <= kMaxGroupDigits &&
               group.find_first_not_of("0123456789") == std::string_view::npos;
    });
}

std::string CurrentTimeText() {
    return fmt::format("{:.15G}", TimeUtility::GetCurrentUnixTimestamp());
}

PlinkNumber StoredNumber(std::string_view value, int exponent) {
    if (!IsStoredNumber(value))
        return PlinkNumber();
    const PlinkNumber number(value, exponent >= 0 && exponent <= kMaxExponent ? exponent : 0);
    return PlinkNumber::HasErrors(number.GetGroups()) ? PlinkNumber() : number;
}

bool IsSaveField(std::string_view text) {
    return text.size() <= SaveTextReader::kMaxFieldLength && text.find_first_of(" (),|;") == std::string_view::npos;
}

SaveTextReader::SaveTextReader(std::string_view text, std::string_view separators)
    : m_Fields(Strings::SplitViews(text, separators, Strings::EmptyPieces::Drop)) {}

bool SaveTextReader::ReadOne(std::string_view& text) {
    // The end is tested first, because m_Next is no valid index there. An overlong field is not
    // stepped over, so later reads stop at it too.
    if (IsAtEnd() || m_Fields[m_Next].size() > kMaxFieldLength)
        return false;
    text = m_Fields[m_Next++];
    return true;
}

bool SaveTextReader::ReadOne(std::string& text) {
    std::string_view field;
    if (!ReadOne(field))
        return false;
    text = field;
    return true;
}

bool SaveTextReader::ReadOne(int& number) {
    std::string_view field;
    // A field that is no integer is used up all the same, though the target keeps its value.
    const std::optional<int> parsed = ReadOne(field) ? Strings::ParseInt(field) : std::nullopt;
    number = parsed.value_or(number);
    return parsed.has_value();
}

bool SaveTextReader::ReadOne(PlinkNumber& number) {
    std::string_view value;
    int exponent = 0;
    // Both parts go into locals first, so "971.900" without its exponent leaves the target alone.
    if (!Read(value, exponent) || !IsStoredNumber(value) || exponent < 0 || exponent > kMaxExponent)
        return false;
    number = PlinkNumber(value, exponent);
    return true;
}

} // namespace plink
