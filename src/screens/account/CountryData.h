#pragma once

namespace plink {

// The countries of the country menu, which shows each value's name.
enum class CountryData {
    SINGAPORE,
    THAILAND,
    GERMANY,
    JAPAN,
    ITALY,
    CHINA,
    TAIWAN,
    INDONESIA,
    AUSTRALIA,
    FRANCE,
    FINLAND,
    RUSSIA,
    MALAYSIA,
    COUNT
};

} // namespace plink
