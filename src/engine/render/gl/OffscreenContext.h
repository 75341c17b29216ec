#pragma once

struct SDL_Window;

namespace plink {

// Makes sure that an OpenGL ES 3 context is current. If the host has none, this makes one that needs no display and
// keeps it for its own lifetime.
class OffscreenContext {
public:
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    // If not, the reason is in the log.
    bool IsUsable() const;

private:
    bool m_StartedVideo = false;
    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
};

} // namespace plink
