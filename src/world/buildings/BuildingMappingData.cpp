/*
 * Turns a building's name into theme, people, function, subtype, grade and stars by splitting it
 * at underscores and reading the words by position. SetupFromName checks the word count, and the
 * first word picks the reader, which builds a whole new value. The readers index up to words[4]
 * unchecked, so they rely on that count.
 */
#include "world/buildings/BuildingMappingData.h"

#include "foundation/Logging.h"
#include "foundation/text/Strings.h"
#include "foundation/utilities/EnumNames.h"

#include <fmt/format.h>

namespace plink {

namespace {

using Words = std::vector<std::string_view>;

constexpr int kNumberedGrades = 11;
constexpr int kMaxStars = 5;

// The value of that name among those from the first to the last.
template <class Enum>
Enum Named(std::string_view word, Enum first, Enum last) {
    // Walks the numeric values, so the result depends on the order of the enumerators: one added
    // between first and last becomes a word accepted here.
    for (int number = int(first); number <= int(last); ++number)
        if (NameOf(Enum(number)) == word)
            return Enum(number);
    return Enum::Unset;
}

// The word must have two digits: "01" gives Grade1 and "11" gives Grade11, but "1" and "12" give
// Unset.
BuildingGrade NumberedGrade(std::string_view word) {
    for (int number = 1; number <= kNumberedGrades; ++number)
        if (word == fmt::format("{:02}", number))
            return BuildingGrade(int(BuildingGrade::Grade1) + number - 1);
    return BuildingGrade::Unset;
}

int Stars(std::string_view word) {
    for (int stars = 1; stars <= kMaxStars; ++stars)
        if (word == fmt::format("{}STAR", stars))
            return stars;
    return 0;
}

BuildingMappingData ReadBaseName(const Words& words) {
    using enum BuildingFunction;
    // HEART is not an enumerator's name, and WALL lies outside the range from GATE to TOWER, so
    // both are matched by hand.
    const BuildingFunction function = words[2] == "HEART"  ? PLAYER_HEART
                                      : words[2] == "WALL" ? WALL
                                                           : Named(words[2], GATE, TOWER);
    return {.m_Theme = Named(words[1], BuildingTheme::BASIC, BuildingTheme::SNOWCAP),
            .m_BuildingType = BuildingItemType::BASE,
            .m_RacialType = BuildingRacialType::ALL,
            .m_Function = function,
            .m_BuildingSubtype = Named(words[3], BuildingSubtype::MAIN, BuildingSubtype::GUILD),
            .m_BuildingGrade = NumberedGrade(words[4])};
}

BuildingMappingData ReadBuildName(const Words& words) {
    using enum BuildingFunction;
    const BuildingFunction function = words[2] == "SILOCOIN"    ? STORAGE_COINS
                                      : words[2] == "SILOFRUIT" ? STORAGE_FRUIT
                                                                : Named(words[2], TREE, BUFF);
    const BuildingGrade namedGrade = Named(words[4], BuildingGrade::LO, BuildingGrade::HI);
    return {.m_Theme = BuildingTheme::BASIC,
            .m_BuildingType = BuildingItemType::BUILD,
            .m_RacialType = Named(words[1], BuildingRacialType::ALL, BuildingRacialType::KOGG),
            .m_Function = function,
            .m_BuildingSubtype = Named(words[3], BuildingSubtype::ALL, BuildingSubtype::MERCS),
            .m_BuildingGrade = namedGrade != BuildingGrade::Unset ? namedGrade : NumberedGrade(words[4]),
            .m_StarRating = words.size() > 5 ? Stars(words[5]) : 0};
}

} // namespace

// "BUILD_TIKO_BARRACKS_ALL_01_1STAR" gives TIKO, BARRACKS, ALL, Grade1 and one star; without the
// sixth word the stars are 0. A first word other than BASE or BUILD changes nothing and logs
// nothing.
void BuildingMappingData::SetupFromName(std::string_view name) {
    const Words words = Strings::SplitViews(name, "_");
    if (words.size() < 5 || words.size() > 6)
        Logging::LogError("Building Name is not properly formatted!");
    else if (words[0] == "BASE")
        *this = ReadBaseName(words);
    else if (words[0] == "BUILD")
        *this = ReadBuildName(words);
}

} // namespace plink
