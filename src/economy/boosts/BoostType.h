#pragma once

#include <array>
#include <string_view>

namespace plink {

// The three timed boosts. The names are part of preference keys and text ids.
enum class BoostType { BOOST_AUTOTAP, BOOST_INSTANTKOINS, BOOST_ACTIVEKOINSRATE, BOOST_COUNT };

inline constexpr std::array kBoostTypes{BoostType::BOOST_AUTOTAP, BoostType::BOOST_INSTANTKOINS,
                                        BoostType::BOOST_ACTIVEKOINSRATE};

constexpr auto EnumNames(BoostType) {
    return std::to_array<std::string_view>(
        {"BOOST_AUTOTAP", "BOOST_INSTANTKOINS", "BOOST_ACTIVEKOINSRATE", "BOOST_COUNT"});
}

} // namespace plink
