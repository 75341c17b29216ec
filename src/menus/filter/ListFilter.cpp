/*
 * Decides which buildings and troops a filter lets through. Has and Toggle take a value of any
 * group and find its field by type, while Keeps requires a row to pass the groups that apply to
 * its catalogue. The race and the type of building are read from the technical name, so the filter
 * relies on how those names are spelled, capitals included.
 */
#include "menus/filter/ListFilter.h"

#include "foundation/utilities/EnumNames.h"
#include "world/buildings/BuildingUnlockData.h"
#include "world/troops/TroopUnlockData.h"

#include <tuple>

namespace plink {

namespace {

// The filter's field that holds values of that type.
template <class Group, class Filter>
auto& GroupOf(Filter& filter) {
    const auto groups =
        std::tie(filter.race, filter.troopType, filter.buildingType, filter.availability, filter.colour);
    // Looks the field up by its type, so no two groups may share one. The tuple holds references,
    // hence the result refers to the filter itself and outlives the tuple.
    return std::get<std::conditional_t<std::is_const_v<Filter>, const Group&, Group&>>(groups);
}

bool Contains(std::string_view techName, std::string_view part) {
    return techName.find(part) != techName.npos;
}

// By the name alone, so any building that names a people counts as a troop building.
bool IsOfType(std::string_view techName, BuildingType type) {
    const bool troop = Contains(techName, "TIKO") || Contains(techName, "VARN") || Contains(techName, "KOGG");
    const bool tower = Contains(techName, "DEFTOWER");
    const bool silo = Contains(techName, "SILOCOIN");
    const bool tree = Contains(techName, "TREE");
    switch (type) {
    case BuildingType::Unset:
        return true;
    case BuildingType::TROOP:
        return troop;
    case BuildingType::TOWER:
        return tower;
    case BuildingType::KOINTAINER:
        return silo;
    case BuildingType::TREE:
        return tree;
    case BuildingType::MISC:
        // MISC is whatever none of the four tests claims. A name with both TIKO and TREE in it
        // passes as TROOP and as TREE, but not as MISC.
        break;
    }
    return !troop && !tower && !silo && !tree;
}

// The groups that both catalogues have.
template <class Row>
bool PassesSharedGroups(const ListFilter& filter, const Row& row, bool (Row::*isUnlocked)() const) {
    if (filter.race != TroopRace::Unset && !Contains(row.m_TechnicalName, NameOf(filter.race)))
        return false;
    if (filter.colour != ColourType::Unset && row.m_Colour != filter.colour)
        return false;
    if (filter.availability == AvailabilityType::Unset)
        return true;
    // An unlocked row of which the player owns two passes UNLOCKED but not NEW; a locked row
    // passes neither.
    return (row.*isUnlocked)() && (filter.availability == AvailabilityType::UNLOCKED || row.GetOwnedCount() == 0);
}

} // namespace

bool ListFilter::Has(const Value& value) const {
    return std::visit([this]<class Group>(Group wanted) { return GroupOf<Group>(*this) == wanted; }, value);
}

void ListFilter::Toggle(const Value& value) {
    // Settled before the field is written. Choosing AIR over GROUND replaces it, and choosing AIR
    // again leaves the group Unset.
    const bool clear = Has(value);
    std::visit([&]<class Group>(Group chosen) { GroupOf<Group>(*this) = clear ? Group::Unset : chosen; }, value);
}

bool ListFilter::Keeps(const BuildingUnlockData& row) const {
    return IsOfType(row.m_TechnicalName, buildingType) &&
           PassesSharedGroups(*this, row, &BuildingUnlockData::IsBuildingUnlocked);
}

bool ListFilter::Keeps(const TroopUnlockData& row) const {
    // AIR wants m_Flying to be true and GROUND wants it false, so one comparison serves both.
    return (troopType == TroopType::Unset || row.m_Flying == (troopType == TroopType::AIR)) &&
           PassesSharedGroups(*this, row, &TroopUnlockData::IsTroopUnlocked);
}

} // namespace plink
