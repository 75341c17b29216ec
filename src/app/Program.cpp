#include "app/Program.h"

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/host/Window.h"
#include "platform/Platform.h"

#include <unistd.h>

namespace plink {

int RunProgram(const std::string& title, const Deployment& deployment, void (*start)()) {
    Window window;
    if (const auto problem = window.Open(title)) {
        Log::Error(*problem);
        return 1;
    }
    window.SetIcon(Resources::Read("pictures/WindowIcon.svg").value_or(""));

    Engine engine(window.PictureSize());
    if (const auto problem = Platform::Start(deployment)) {
        Log::Error(*problem);
        // Someone who started it from a desktop icon sees no log.
        if (!isatty(STDERR_FILENO))
            window.ShowMessage(*problem);
        return 1;
    }
    Audio::OpenDevice();
    start();
    window.Run();
    return 0;
}

} // namespace plink
