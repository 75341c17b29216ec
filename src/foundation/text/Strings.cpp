/*
 * Splits, joins, trims, replaces, parses and formats text. The number parsers share Parse and the
 * floating-point ToText overloads share PlainDecimal, so a change there reaches them all.
 * SplitViews and Trim return views, so the caller's text must outlive their results. FormatList
 * fills a pattern in one pass and reads the numbers in its placeholders with ParseInt.
 */
#include "foundation/text/Strings.h"

#include "foundation/Logging.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace plink::Strings {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
// Room for the longest double in plain decimals.
constexpr std::size_t kMaxDecimalLength = 400;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars refuses a leading plus, so it is taken off here. "+5" reads as 5, but "+-5" keeps
    // its plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Reading must stop at the very end, so "12a" fails, and empty text fails with an error.
    // from_chars does read "inf" and "nan" for floating-point types, hence the last test.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

template <class Number>
std::string PlainDecimal(Number value) {
    std::array<char, kMaxDecimalLength> buffer;
    // to_chars writes no terminator, so the string is made from the start of the buffer and the
    // end that it returns.
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed).ptr};
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& letter : result) {
        // The bytes of a multi-byte UTF-8 character lie outside both letter ranges and pass
        // unchanged.
        if (letter >= from && letter <= from + ('z' - 'a'))
            letter = static_cast<char>(letter - from + to);
    }
    return result;
}

} // namespace

std::vector<std::string_view> SplitViews(std::string_view text, std::string_view separators, EmptyPieces empty) {
    std::vector<std::string_view> pieces;
    // Start may equal the size, so that a separator at the end is followed by an empty piece: "a,"
    // gives "a" and "". Empty text gives one empty piece, or none with Drop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start || empty == EmptyPieces::Keep)
            pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string> Split(std::string_view text, std::string_view separators, EmptyPieces empty) {
    const std::vector<std::string_view> pieces = SplitViews(text, separators, empty);
    return {pieces.begin(), pieces.end()};
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses and not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front())
            text += separator;
        text += piece;
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    // For text that is all white space, min turns npos into the full size and nothing remains. In
    // the next line npos + 1 then wraps to 0, which gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at the front for ever, so the text is returned unchanged.
    // What was put in is not searched again, so replacing "a" with "aa" ends.
    for (std::size_t found; !from.empty() && (found = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string ToText(float value) {
    return PlainDecimal(value);
}

std::string ToText(double value) {
    return PlainDecimal(value);
}

std::string FormatList(std::string_view pattern, std::span<const std::string> arguments) {
    std::string result;
    bool malformed = false;
    std::string_view rest = pattern;
    for (std::size_t brace; (brace = rest.find_first_of("{}")) != std::string_view::npos;) {
        result += rest.substr(0, brace);
        rest.remove_prefix(brace);

        // With the argument "x", "{0} {{a}}" gives "x {a}". At "{{a}}" the part up to the first
        // closing brace is "{a", which is no number, so the doubled brace is handled below.
        const bool doubled = rest.starts_with("{{") || rest.starts_with("}}");
        const std::size_t close = rest.find('}');
        const bool closed = rest.front() == '{' && close != std::string_view::npos;
        const int index = closed ? ParseInt(rest.substr(1, close - 1)).value_or(-1) : -1;
        if (index >= 0 && index < std::ssize(arguments)) {
            // The argument goes straight into the result and is not scanned, so braces inside it
            // are kept and cannot act as placeholders.
            result += arguments[index];
            rest.remove_prefix(close + 1);
        } else {
            malformed |= !doubled;
            // Only the brace itself is passed over, so the scan goes on right behind it and later
            // placeholders are still filled.
            result += rest.front();
            rest.remove_prefix(doubled ? 2 : 1);
        }
    }
    // Logged after the loop, so a pattern with several bad braces gives one error per call.
    if (malformed)
        Logging::LogError("[Format] A brace is not a placeholder with an argument: " + std::string(pattern));
    return result.append(rest);
}

} // namespace plink::Strings
