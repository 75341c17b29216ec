/*
 * Sends messages to the sink, or to standard error without one, under a lock that Fatal goes
 * around.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace plink {

namespace {

// Recursive, so that a sink can log in turn without a deadlock.
std::recursive_mutex s_Mutex;
Log::Sink s_Sink;

void Print(const char* label, std::string_view message) {
    // The length is passed along because a string_view need not end in a null.
    std::fprintf(stderr, "%s: %.*s\n", label, int(message.size()), message.data());
}

void Write(LogLevel level, const char* label, std::string_view message) {
    const std::lock_guard lock(s_Mutex);
    if (s_Sink)
        s_Sink(level, message);
    else
        Print(label, message);
}

} // namespace

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, "info", message);
}

void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, "warning", message);
}

void Log::Error(std::string_view message) {
    Write(LogLevel::Error, "error", message);
}

void Log::Fatal(std::string_view message) {
    Print("fatal", message);
    std::abort();
}

Log::Sink Log::SetSink(Sink sink) {
    // Waits for a message being written on another thread, so no other thread is still inside the
    // old sink afterwards.
    const std::lock_guard lock(s_Mutex);
    return std::exchange(s_Sink, std::move(sink));
}

} // namespace plink
