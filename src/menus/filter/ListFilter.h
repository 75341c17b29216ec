#pragma once

#include "world/troops/ColourType.h"
#include "world/troops/TroopRace.h"

#include <variant>

namespace plink {

struct BuildingUnlockData;
struct TroopUnlockData;

enum class TroopType { Unset, GROUND, AIR };
enum class BuildingType { Unset, TROOP, TOWER, KOINTAINER, TREE, MISC };
// NEW is what is unlocked and not owned yet.
enum class AvailabilityType { Unset, NEW, UNLOCKED };

// What the player has narrowed a list to: at most one value of each group. A group that is Unset lets everything pass.
struct ListFilter {
    // What one filter button stands for.
    using Value = std::variant<TroopRace, TroopType, BuildingType, AvailabilityType, ColourType>;

    TroopRace race = TroopRace::Unset;
    TroopType troopType = TroopType::Unset;
    BuildingType buildingType = BuildingType::Unset;
    AvailabilityType availability = AvailabilityType::Unset;
    ColourType colour = ColourType::Unset;

    bool Has(const Value& value) const;
    // Makes it the value of its group, or clears the group if it is that already.
    void Toggle(const Value& value);

    bool Keeps(const BuildingUnlockData& row) const;
    bool Keeps(const TroopUnlockData& row) const;

    bool operator==(const ListFilter&) const = default;
};

} // namespace plink
