/*
 * Offers each message to a listener kept in engine-local storage. Info and warning messages go on
 * to the engine's log only if that listener took them, while errors are written there either way.
 */
#include "foundation/Logging.h"

#include "engine/Engine.h"
#include "engine/core/Local.h"

namespace plink {
namespace {

struct Development {
    Log::Sink listener;
};

// False when nobody listens.
bool TellListener(LogLevel level, std::string_view message) {
    // The engine is tested first, so Local is not touched while no engine exists.
    if (!Engine::Exists() || !Local<Development>().listener)
        return false;
    Local<Development>().listener(level, message);
    return true;
}

} // namespace

void Logging::Log(std::string_view message) {
    if (TellListener(LogLevel::Info, message))
        plink::Log::Info(message);
}

void Logging::LogWarning(std::string_view message) {
    if (TellListener(LogLevel::Warning, message))
        plink::Log::Warning(message);
}

void Logging::LogError(std::string_view message) {
    TellListener(LogLevel::Error, message);
    plink::Log::Error(message);
}

void Logging::WriteEverything(plink::Log::Sink listener) {
    Local<Development>().listener = std::move(listener);
}

} // namespace plink
