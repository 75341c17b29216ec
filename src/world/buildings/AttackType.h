#pragma once

namespace plink {

// How a building or a troop fights, and what it can reach, on its design sheet.
enum class AttackType { NONE, MELEE, RANGED, HEALING, BUFF, SPECIAL };
enum class TargetsHittable { GROUND, AIR, ALL };

} // namespace plink
