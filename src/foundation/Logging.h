#pragma once

#include <string_view>

namespace plink {

// The game's log. A message begins with its class or operation in square brackets. The first two levels mark the steps
// of start-up, saving and network flows and write nothing; an error is a failure that the player does not see directly.
class Logging {
public:
    static void Log(std::string_view /*message*/) {}
    static void LogWarning(std::string_view /*message*/) {}
    static void LogError(std::string_view message);
};

} // namespace plink
