#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace plink {

// Names of enumeration values, for keys, ids and tables. An enumeration that counts from 0 takes part by having a
// function `EnumNames(TheEnum)` beside it that returns its names in order.

// The value's name, or its number when it is outside the enumeration.
template <class Enum>
std::string NameOf(Enum value) {
    static constexpr auto kNames = EnumNames(Enum{});
    const auto index = static_cast<std::size_t>(value);
    return index < kNames.size() ? std::string(kNames[index]) : std::to_string(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    static constexpr auto kNames = EnumNames(Enum{});
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name)
            return static_cast<Enum>(i);
    }
    return std::nullopt;
}

} // namespace plink
