#include "engine/render/gl/OffscreenContext.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <fmt/format.h>

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end. Once it is unloaded, what it holds on to has no name for the leak
// checker's suppressions to match.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace plink {

OffscreenContext::OffscreenContext() {
    if (IsUsable())
        return;
    // Nobody reads events here, so a request to quit has to stay a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    m_StartedVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (m_StartedVideo) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        m_Window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    }
    if (m_Window)
        m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context)
        Log::Error(fmt::format("Cannot draw, because there is no OpenGL ES 3 driver: {}", SDL_GetError()));
}

OffscreenContext::~OffscreenContext() {
    if (m_Context)
        SDL_GL_DeleteContext(m_Context);
    if (m_Window)
        SDL_DestroyWindow(m_Window);
    if (m_StartedVideo)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool OffscreenContext::IsUsable() const {
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext();
}

} // namespace plink
