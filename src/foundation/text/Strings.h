#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Everyday work on UTF-8 text. Nothing here depends on the device's locale, so what one device writes another reads.
namespace plink::Strings {

enum class EmptyPieces { Keep, Drop };

// Cuts the text at every one of the separator characters.
std::vector<std::string> Split(std::string_view text, std::string_view separators,
                               EmptyPieces empty = EmptyPieces::Keep);
// The same without copies: the pieces point into the text.
std::vector<std::string_view> SplitViews(std::string_view text, std::string_view separators,
                                         EmptyPieces empty = EmptyPieces::Keep);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
// Without the white space at both ends.
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
// These change ASCII letters only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// The whole text must be one decimal number that fits the type; a sign and white space around it are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
// With a point and an optional exponent. Infinities and "nan" do not read.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// The shortest plain decimal that reads back as the same value: "3", "0.1", "1772452800.25".
std::string ToText(float value);
std::string ToText(double value);
inline std::string ToText(std::string_view value) {
    return std::string(value);
}
std::string ToText(std::integral auto value) {
    return std::to_string(value);
}

// Fills "{0}", "{1}" and so on; a doubled brace stands for one. A stray brace or a placeholder without an argument
// stays as it is and is logged as an error.
std::string FormatList(std::string_view pattern, std::span<const std::string> arguments);
template <typename... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, std::vector<std::string>{ToText(arguments)...});
}

} // namespace plink::Strings
