/*
 * Checks which rows a ListFilter keeps. Buildings are sorted by their technical name alone, and
 * troops must satisfy the race, type and colour groups together.
 */
#include "menus/filter/ListFilter.h"

#include "world/buildings/BuildingUnlockData.h"
#include "world/troops/TroopUnlockData.h"

#include <gtest/gtest.h>

namespace plink {
namespace {

TEST(ListFilterTest, ABuildingIsOfOneTypeByItsName) {
    using enum BuildingType;
    // The names overlap on purpose. SILOFRUIT shares SILO with the coin silo and WATA with the
    // tree, yet belongs to MISC, and the summer pool is TROOP without BARRACKS in its name.
    const std::pair<const char*, BuildingType> cases[] = {
        {"BUILD_VARN_BARRACKS_ALL_01_1STAR", TROOP}, {"PLK_BUILD_2019SUMMER_KOGG_POOL", TROOP},
        {"BUILD_ALL_DEFTOWER_ALL_01_1STAR", TOWER},  {"BUILD_ALL_SILOCOIN_ALL_LO_1STAR", KOINTAINER},
        {"BUILD_ALL_TREE_WATA_LO_1STAR", TREE},      {"BUILD_ALL_SILOFRUIT_WATA_LO_1STAR", MISC}};
    for (const auto& [name, itsType] : cases) {
        BuildingUnlockData row;
        row.m_TechnicalName = name;
        // Unset sets no condition and so keeps every row, while the other types must keep only
        // their own.
        for (const BuildingType type : {Unset, TROOP, TOWER, KOINTAINER, TREE, MISC})
            EXPECT_EQ(ListFilter{.buildingType = type}.Keeps(row), type == Unset || type == itsType) << name;
    }
}

TEST(ListFilterTest, ATroopMustPassEveryGroupThatIsSet) {
    TroopUnlockData flyer;
    flyer.m_TechnicalName = "TROOP_KOGG_01_1STAR_CYAN";
    flyer.m_Flying = true;
    flyer.m_Colour = ColourType::CYAN;
    const ListFilter match{.race = TroopRace::KOGG, .troopType = TroopType::AIR, .colour = ColourType::CYAN};
    EXPECT_TRUE(match.Keeps(flyer));

    // Each value replaces one matching group with one the flyer fails. Toggling the same value
    // again clears that group, and the two left still match.
    for (const ListFilter::Value other : {ListFilter::Value(TroopRace::TIKO), {TroopType::GROUND}, {ColourType::RED}}) {
        ListFilter filter = match;
        filter.Toggle(other);
        EXPECT_FALSE(filter.Keeps(flyer)) << other.index();
        filter.Toggle(other);
        EXPECT_TRUE(filter.Keeps(flyer)) << "the second toggle clears group " << other.index();
    }
}

} // namespace
} // namespace plink
