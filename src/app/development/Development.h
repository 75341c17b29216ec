#pragma once

namespace plink {

// Starts the game with the whole log, the tool scenes and the launcher that leads to them. The platform must have
// started.
void StartDevelopment();

} // namespace plink
