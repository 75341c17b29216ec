#pragma once

namespace plink {

// What a troop or a pirate is doing. Nothing enters the last two.
enum class AIState { Init, Idle, Moving, Patrolling, Pathfinding, SelectNextPathNode };

} // namespace plink
