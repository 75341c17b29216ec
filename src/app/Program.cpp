#include "app/Program.h"

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/host/Window.h"
#include "foundation/startup/UI_StartFailure.h"
#include "foundation/text/Global_Localisation.h"
#include "platform/Platform.h"

#include <cstdlib>
#include <unistd.h>

namespace plink {

namespace {

// Someone who started it from a desktop icon sees no log. Without a desktop nobody would close the message.
void Tell(Window& window, const std::string& message) {
    if (!isatty(STDERR_FILENO) && std::getenv("XDG_CURRENT_DESKTOP"))
        window.ShowMessage(message);
}

int Fail(Window& window, const std::string& problem) {
    Log::Error(problem);
    Tell(window, problem);
    return 1;
}

} // namespace

int RunProgram(const std::string& title, const Deployment& deployment, void (*start)()) {
    Window window;
    if (const auto problem = window.Open(title))
        return Fail(window, *problem);
    window.SetIcon(Resources::Read("pictures/WindowIcon.svg").value_or(""));

    Engine engine(window.PictureSize());
    if (const auto problem = Platform::Start(deployment)) {
        Log::Error(problem->detail);
        // The window is open already, so the reason stands in it until the player closes it.
        UI_StartFailure::Show(*problem, deployment);
        window.Run();
        return 1;
    }
    Audio::OpenDevice();
    start();
    window.Run();
    // The last commit comes as the engine ends, but then nobody is left to say that it failed.
    if (!Platform::SaveNow())
        Tell(window, Global_Localisation::GetText("POPUP_CANNOTSAVE_QUIT_DESC"));
    return 0;
}

} // namespace plink
