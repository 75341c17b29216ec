/*
 * Starts Xvfb as a child, reads from a pipe the display number that it picked, and points DISPLAY
 * and SDL at it.
 */
#include "support/VirtualDisplay.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plink {

VirtualDisplay::VirtualDisplay(Drawing drawing) {
    int ends[2];
    if (pipe(ends) != 0)
        return;
    const std::string report = std::to_string(ends[1]);
    m_Server = fork();
    if (m_Server == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (drawing == Drawing::None)
            execlp("Xvfb", "Xvfb", "-displayfd", report.c_str(), "-screen", "0", "800x600x24", "-noreset", "-extension",
                   "GLX", nullptr);
        else
            execlp("Xvfb", "Xvfb", "-displayfd", report.c_str(), "-screen", "0", "800x600x24", "-noreset", nullptr);
        // Ends the child when Xvfb cannot be run, which closes its end of the pipe.
        _exit(127);
    }
    // While this copy stayed open, the read below would never see the end of the pipe if the
    // server died unreported.
    close(ends[1]);
    FILE* numbers = fdopen(ends[0], "r");
    int number = 0;
    // Blocks until the server reports; an end without a number leaves it not ready.
    m_Ready = std::fscanf(numbers, "%d", &number) == 1;
    std::fclose(numbers);
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
    unsetenv("SDL_VIDEODRIVER");
    if (m_Server > 0 && kill(m_Server, SIGTERM) == 0)
        waitpid(m_Server, nullptr, 0);
}

} // namespace plink
