#pragma once

#include <functional>
#include <string_view>

namespace plink {

enum class LogLevel { Info, Warning, Error };

// The platform log: standard error, unless a sink is set. May be written from any thread.
// Tests and playthroughs fail on any error that they did not expect.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // For a broken invariant: writes the message to standard error and aborts.
    [[noreturn]] static void Fatal(std::string_view message);

    // Returns the sink that was in place. An empty sink means standard error.
    static Sink SetSink(Sink sink);
};

} // namespace plink
