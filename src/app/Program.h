#pragma once

#include <string>

namespace plink {

struct Deployment;

// Runs a program in a window until it is closed: starts the engine, the sound and the platform, then calls `start`,
// which loads the first scene. Returns the exit code; a program that cannot start says why and returns 1.
int RunProgram(const std::string& title, const Deployment& deployment, void (*start)());

} // namespace plink
