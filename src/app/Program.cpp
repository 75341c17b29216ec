#include "app/Program.h"

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/host/Window.h"
#include "platform/Platform.h"

#include <cstdlib>
#include <unistd.h>

namespace plink {

namespace {

int Fail(Window& window, const std::string& problem) {
    Log::Error(problem);
    // Someone who started it from a desktop icon sees no log. Without a desktop nobody would close the message.
    if (!isatty(STDERR_FILENO) && std::getenv("XDG_CURRENT_DESKTOP"))
        window.ShowMessage(problem);
    return 1;
}

} // namespace

int RunProgram(const std::string& title, const Deployment& deployment, void (*start)()) {
    Window window;
    if (const auto problem = window.Open(title))
        return Fail(window, *problem);
    window.SetIcon(Resources::Read("pictures/WindowIcon.svg").value_or(""));

    Engine engine(window.PictureSize());
    if (const auto problem = Platform::Start(deployment))
        return Fail(window, *problem);
    Audio::OpenDevice();
    start();
    window.Run();
    return 0;
}

} // namespace plink
