#pragma once

namespace plink {

// The player's two switches. Both count as on where there are no preferences, as in a tool scene.
bool IsSoundSwitchedOn();
bool IsMusicSwitchedOn();

} // namespace plink
