#pragma once

#include "engine/core/Log.h"

namespace plink {

// The game's log. A message begins with its class or operation in square brackets. The first two levels mark the steps
// of start-up, saving and network flows and write nothing in the player's program; an error is a failure that the
// player does not see directly.
class Logging {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // For the development build: until the engine ends, all three levels are written, and the listener hears them too.
    static void WriteEverything(plink::Log::Sink listener);
};

} // namespace plink
