/*
 * Reads both versions into lists of numbers and compares those from the left.
 */
#include "hud/AppVersion.h"

#include "foundation/text/Strings.h"

namespace plink {

namespace {

// Without trailing zeros, so that 1.2 equals 1.2.0.
std::optional<std::vector<int>> ReadVersion(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string_view piece : Strings::SplitViews(version, ".")) {
        const std::optional<int> number = Strings::ParseInt(piece);
        if (!number || *number < 0)
            return std::nullopt;
        numbers.push_back(*number);
    }
    while (!numbers.empty() && numbers.back() == 0)
        numbers.pop_back();
    return numbers;
}

} // namespace

bool IsOlderVersion(std::string_view version, std::string_view other) {
    const auto ours = ReadVersion(version);
    const auto theirs = ReadVersion(other);
    // Numbers, not characters, are compared, so 1.0.9 is older than 1.0.10. Where one list begins
    // with the whole of the other, the shorter is older: {1, 2} comes before {1, 2, 1}.
    return ours && theirs && *ours < *theirs;
}

} // namespace plink
