#pragma once

#include "engine/core/Log.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace plink {

// Runs the function in a copy of this process. The game must not be running.
inline pid_t Fork(const std::function<void()>& run) {
    const pid_t process = fork();
    if (process < 0)
        Log::Fatal("Cannot fork");
    if (process == 0) {
        try {
            run();
        } catch (const std::exception&) {
            _exit(1);
        }
        _exit(0);
    }
    return process;
}

// Waits for its end; true if that was SIGKILL.
inline bool WasKilled(pid_t process) {
    int status = 0;
    return waitpid(process, &status, 0) == process && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

} // namespace plink
