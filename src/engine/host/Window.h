#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace plink {

class DrawList;

// The desktop window that hosts the engine: it feeds the input, steps and draws the frames, and sleeps between them.
// It keeps a portrait shape. While it is unfocused or minimised the engine is in the background and no frames run.
// Open it before the engine is made and close it after, since the renderer's objects live in its graphics context.
class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Gives a message for the user when there is no display or no OpenGL ES 3.
    [[nodiscard]] std::optional<std::string> Open(const std::string& title);
    // From the text of an SVG picture.
    void SetIcon(std::string_view svg);
    // Shows a problem that stops the program.
    void ShowMessage(const std::string& message);
    // The part of the window that the picture fills, in pixels.
    Vec2 PictureSize() const { return m_Picture.Size(); }

    // Runs the current engine until the window is closed or the engine asks to quit.
    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(int change);
    void KeepShape();
    void FollowTextInput();
    void Draw();
    Vec2 ToScreen(Vec2 windowFraction) const;
    Vec2 ToScreen(int x, int y) const;

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    std::unique_ptr<DrawList> m_DrawList;
    Vec2 m_Points{0.0f};
    Vec2 m_Pixels{0.0f};
    Rect m_Picture;
    bool m_Focused = true;
    bool m_Minimised = false;
};

} // namespace plink
