/*
 * Looks up how a troop moves from a table that is read into a list of id and settings pairs. Each
 * row passes through ReadSettings, which takes the cells from left to right, and TroopSettings::Of
 * then searches the list by the beginning of the name.
 */
#include "world/troops/TroopSettings.h"

#include "economy/TableRow.h"
#include "engine/core/Local.h"

namespace plink {

namespace {

enum class Moves { GROUND, MIXED, AIR, PLANE, PATROL, PIRATE };

// Just above the air that flyers keep out of.
constexpr float kCruisingHeight = 3.7f;
constexpr float kClimbSeconds = 3.0f;

// The order of the Next calls is the order of the columns. Fields that have no column here, such
// as m_TakeoffDelay, keep the defaults of the struct.
TroopSettings ReadSettings(TableRow& row) {
    const Moves moves = row.NextEnum<Moves>();
    TroopSettings settings;
    settings.m_IsGroundUnit = moves == Moves::GROUND;
    settings.m_IsMixedUnit = moves == Moves::MIXED;
    settings.m_IsPlane = moves == Moves::PLANE;
    settings.m_PatrolMainIsland = moves == Moves::PATROL;
    settings.m_SpecialEventTroop = moves == Moves::PIRATE;
    settings.m_GroundSpeed = row.NextFloat();
    settings.m_AirSpeed = row.NextFloat();
    // A mixed troop gets its air speed here, since only GROUND takes the other branch.
    settings.m_Speed = settings.m_IsGroundUnit ? settings.m_GroundSpeed : settings.m_AirSpeed;
    settings.m_FollowZoomValue = row.NextFloat();
    settings.m_MaxSupersize = row.NextFloat();
    settings.m_CanSupersize = settings.m_MaxSupersize > 0.0f;
    settings.m_LiftOffHeight = settings.m_LandingHeight = kCruisingHeight;
    settings.m_LiftOffDuration = settings.m_LandingDuration = kClimbSeconds;
    return settings;
}

struct TroopKinds {
    TroopKinds() {
        for (TableRow& row : TableRow::Load("tables/troop_kinds.tsv")) {
            // The id is read in a statement of its own because C++ does not fix the order in which
            // arguments are evaluated, and the id's cell comes before those that ReadSettings
            // takes.
            std::string id = row.NextText();
            rows.emplace_back(std::move(id), ReadSettings(row));
        }
    }

    std::vector<std::pair<std::string, TroopSettings>> rows;
};

} // namespace

const TroopSettings& TroopSettings::Of(std::string_view techName) {
    // The first fitting row wins, so an id that begins with another row's id must stand above that
    // row.
    for (const auto& [id, settings] : Local<TroopKinds>().rows) {
        if (techName.starts_with(id))
            return settings;
    }
    static constexpr TroopSettings kDefaults;
    return kDefaults;
}

} // namespace plink
