#pragma once

namespace plink {

// Registers every template of the game and its two scenes, "LoadingScreen" and "MainScene".
void RegisterGame();
// Registers the game and loads its first scene. The platform must have started.
void StartGame();

} // namespace plink
