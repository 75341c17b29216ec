#pragma once

#include "foundation/text/Strings.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The names of an enum class's values, for save files, preference keys and text ids. The compiler supplies them, so an
// enumeration needs no table of its own: NameOf(CurrentSeason::SUMMER) is "SUMMER".
namespace plink {

// Names are known for the values from 0 up to this limit. Specialise it for an enumeration that goes further.
template <typename Enum>
inline constexpr int kEnumLimit = 32;

namespace detail {

// The signature ends in "Value = plink::Season::SUMMER]", or in "Value = (plink::Season)9]" for a nameless value.
template <auto Value>
constexpr auto EnumeratorName() {
    std::string_view signature = __PRETTY_FUNCTION__;
    signature.remove_suffix(1);
    const std::size_t start = signature.find_last_of(":)");
    return signature[start] == ':' ? signature.substr(start + 1) : std::string_view();
}

template <typename Enum>
inline constexpr auto kEnumeratorNames = []<int... Values>(std::integer_sequence<int, Values...>) {
    return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}
(std::make_integer_sequence<int, kEnumLimit<Enum>>());

} // namespace detail

// The value with that number, if the enumeration has one.
template <typename Enum>
constexpr std::optional<Enum> EnumFromInt(int number) {
    if (number < 0 || number >= kEnumLimit<Enum> || detail::kEnumeratorNames<Enum>[number].empty())
        return std::nullopt;
    return static_cast<Enum>(number);
}

// A value without a name gives its number.
template <typename Enum>
std::string NameOf(Enum value) {
    const int number = static_cast<int>(value);
    return EnumFromInt<Enum>(number) ? std::string(detail::kEnumeratorNames<Enum>[number]) : std::to_string(number);
}

// Reads a value's exact name, or the number of a named value. White space around it is allowed.
template <typename Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
    text = Strings::Trim(text);
    for (int number = 0; number < kEnumLimit<Enum> && !text.empty(); ++number) {
        if (detail::kEnumeratorNames<Enum>[number] == text)
            return static_cast<Enum>(number);
    }
    return EnumFromInt<Enum>(Strings::ParseInt(text).value_or(-1));
}

} // namespace plink
