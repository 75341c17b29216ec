#pragma once

#include <string_view>

namespace plink {

enum class BuildingTheme { Unset, BASIC, WILDLAND, FOREST, PRISON, MOLTEN, SNOWCAP };
enum class BuildingItemType { Unset, BUILD, BASE };
enum class BuildingRacialType { Unset, ALL, TIKO, VARN, KOGG };
enum class BuildingFunction {
    Unset,
    Unbuildable,
    TREE,
    COINGEN,
    BARRACKS,
    HANGAR,
    DEFTOWER,
    WALL,
    TRAP,
    BUFF,
    STORAGE_COINS,
    STORAGE_FRUIT,
    GATE,
    TOWER,
    PLAYER_HEART,
    GUILD_HEART,
    RESOURCE,
    PROD_TROOP,
    GATETOWER
};
enum class BuildingSubtype {
    Unset,
    ALL,
    WATA,
    SHADO,
    FLAM,
    WINTA,
    ROK,
    TIKOBOMB,
    MINE,
    PEWP,
    DROPPOD,
    RESTAURANT,
    MERCS,
    MAIN,
    GRASS,
    ROCK,
    MUD,
    FLOOR,
    LAVA,
    ICE,
    PLAYER,
    GUILD
};
enum class BuildingGrade {
    Unset,
    LO,
    MID,
    HI,
    Grade1,
    Grade2,
    Grade3,
    Grade4,
    Grade5,
    Grade6,
    Grade7,
    Grade8,
    Grade9,
    Grade10,
    Grade11
};

// What a model's name says about a kind of building.
struct BuildingMappingData {
    // Reads "BUILD_<people>_<function>_<subtype>_<grade>_<n>STAR" or "BASE_<theme>_<function>_<subtype>_<grade>". A
    // word that it does not know leaves its field unset; too few or too many words are an error and change nothing.
    void SetupFromName(std::string_view name);
    bool IsMatchingData(const BuildingMappingData& otherData) const { return *this == otherData; }
    void SetToDefaults() { *this = {}; }

    bool operator==(const BuildingMappingData&) const = default;

    BuildingTheme m_Theme = BuildingTheme::Unset;
    BuildingItemType m_BuildingType = BuildingItemType::Unset;
    BuildingRacialType m_RacialType = BuildingRacialType::Unset;
    BuildingFunction m_Function = BuildingFunction::Unset;
    BuildingSubtype m_BuildingSubtype = BuildingSubtype::Unset;
    BuildingGrade m_BuildingGrade = BuildingGrade::Unset;
    int m_StarRating = 0;
};

} // namespace plink
