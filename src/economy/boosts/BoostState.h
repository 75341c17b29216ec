#pragma once

namespace plink {

// INIT lasts until the player data has loaded.
enum class BoostState { INIT, READY, ACTIVE, COOLDOWN, LOCKED };

} // namespace plink
