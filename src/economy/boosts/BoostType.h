#pragma once

#include <array>

namespace plink {

// The three timed boosts. The names are part of preference keys and text ids.
enum class BoostType { BOOST_AUTOTAP, BOOST_INSTANTKOINS, BOOST_ACTIVEKOINSRATE, BOOST_COUNT };

inline constexpr std::array kBoostTypes{BoostType::BOOST_AUTOTAP, BoostType::BOOST_INSTANTKOINS,
                                        BoostType::BOOST_ACTIVEKOINSRATE};

} // namespace plink
