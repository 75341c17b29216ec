/*
 * Ties SDL to the engine: events become InputFeed calls in screen pixels, and the loop steps the
 * engine, draws and sleeps until the next frame is due. Three coordinate systems meet here: SDL's
 * window points with y down, drawable pixels, and the picture's own pixels with y up. KeepShape
 * measures all three, so it must run after a change of size and before a position is converted.
 * Focus and minimising decide whether the loop runs frames or blocks waiting for events.
 */
#include "engine/host/Window.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace plink {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Width over height.
constexpr float kWidestShape = 3.0f / 4.0f;
constexpr float kFirstShape = 9.0f / 16.0f;
constexpr float kNarrowestShape = 9.0f / 20.0f;
constexpr float kFirstShareOfDisplay = 0.88f;
constexpr int kLeastHeight = 480;
constexpr int kIconPixels = 128;
// Holds the frame rate down where nothing was asked for and the display does not.
constexpr int kHighestFrameRate = 120;

std::optional<Key> ToKey(SDL_Keycode code) {
    static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter},
        {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},        {SDLK_PAGEUP, Key::PageUp},  {SDLK_PAGEDOWN, Key::PageDown},
        {SDLK_LSHIFT, Key::Shift},   {SDLK_RSHIFT, Key::Shift},   {SDLK_LCTRL, Key::Control},
        {SDLK_RCTRL, Key::Control},  {SDLK_F1, Key::F1},          {SDLK_F2, Key::F2},
        {SDLK_F3, Key::F3},          {SDLK_F4, Key::F4}};
    for (const auto& [known, key] : kKeys)
        if (known == code)
            return key;
    // SDL's codes for printable keys are their characters, lower case for letters, so 'a' becomes
    // Key('A').
    if (code >= ' ' && code <= '~')
        return Key(SDL_toupper(code));
    return std::nullopt;
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const bool held = event.state == SDL_PRESSED;
    // A paste arrives as typed text, and the V press itself is not fed. SDL's clipboard text
    // belongs to the caller and goes back through SDL_free.
    if (held && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
        InputFeed::Type(pasted ? pasted.get() : "");
    } else if (const auto key = ToKey(event.keysym.sym)) {
        InputFeed::SetKey(*key, held);
    }
}

// The largest portrait shape that fits.
Vec2 Portrait(Vec2 size) {
    // A window too wide loses width and one too tall loses height: 1920 by 1080 gives 810 by 1080,
    // and 400 by 1000 gives 400 by 889.
    return glm::round(Vec2(std::min(size.x, size.y * kWidestShape), std::min(size.y, size.x / kNarrowestShape)));
}

int TouchId(SDL_FingerID finger) {
    // Starts above the mouse's id so that a finger never shares it; the mask keeps SDL's 64-bit
    // ids within an int.
    return InputFeed::kMouseTouchId + 1 + int(finger & 0xFFFFFF);
}

} // namespace

Window::Window() : m_DrawList(std::make_unique<DrawList>()) {}

// The context goes before its window, and SDL last. Either pointer may be null when Open stopped
// early.
Window::~Window() {
    if (m_Context)
        SDL_GL_DeleteContext(m_Context);
    if (m_Window)
        SDL_DestroyWindow(m_Window);
    SDL_Quit();
}

std::optional<std::string> Window::Open(const std::string& title) {
    // Without this SDL also reports a finger as mouse input, and one tap would be fed twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return std::string("Cannot open a window: ") + SDL_GetError();
    // Without a display SDL falls back to a window that nobody can see.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        return "Cannot open a window: there is no display.";

    // Used if SDL cannot tell the usable area. Its 1080 points would give a height of 950 and, at
    // 9 to 16, a width of 534.
    SDL_Rect display{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &display);
    const int height = std::max(int(float(display.h) * kFirstShareOfDisplay), kLeastHeight);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    m_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                int(float(height) * kFirstShape), height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    m_Context = m_Window ? SDL_GL_CreateContext(m_Window) : nullptr;
    if (!m_Context)
        return std::string("This program needs OpenGL ES 3.0, which is not available here: ") + SDL_GetError();

    SDL_GL_SetSwapInterval(1);
    SDL_SetWindowMinimumSize(m_Window, int(kLeastHeight * kNarrowestShape), kLeastHeight);
    SDL_StopTextInput();
    // Measures the window, so that PictureSize is right before the first size event.
    KeepShape();
    return std::nullopt;
}

void Window::SetIcon(std::string_view svg) {
    Bitmap icon = Bitmap::FromSvg(svg, kIconPixels, kIconPixels);
    if (icon.IsEmpty())
        return;
    // The surface borrows the bitmap's pixels, so it has to be freed before the bitmap goes; SDL
    // keeps its own copy for the window.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_Window, surface);
    SDL_FreeSurface(surface);
}

void Window::ShowMessage(const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, m_Window ? SDL_GetWindowTitle(m_Window) : "", message.c_str(),
                             m_Window);
}

void Window::Run() {
    Engine& engine = Engine::Get();
    auto lastFrame = SteadyClock::now();
    auto nextFrame = lastFrame;
    while (!engine.IsQuitRequested()) {
        SDL_Event event;
        // Sleeps until something happens instead of spinning. Resetting both times afterwards
        // keeps the time away out of the next frame's length.
        if (engine.IsInBackground()) {
            if (SDL_WaitEvent(&event))
                Handle(event);
            lastFrame = nextFrame = SteadyClock::now();
            continue;
        }
        while (SDL_PollEvent(&event))
            Handle(event);

        const auto now = SteadyClock::now();
        engine.Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        FollowTextInput();
        Draw();

        const int rate = engine.TargetFrameRate() > 0 ? engine.TargetFrameRate() : kHighestFrameRate;
        // Deadlines build on each other, so small oversleeps do not add up; at a rate of 60 they
        // lie 16.7 ms apart. After a slow frame the deadline becomes the present, so missed frames
        // are not made up in a rush. The second is converted to clock ticks before the division,
        // which in whole seconds would give 0.
        nextFrame = std::max(nextFrame + SteadyClock::duration(std::chrono::seconds(1)) / rate, SteadyClock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void Window::Handle(const SDL_Event& event) {
    // The mouse and its wheel reach an unfocused window too. They must not pile up and be played on the return.
    if (Engine::Get().IsInBackground() && event.type != SDL_QUIT && event.type != SDL_WINDOWEVENT)
        return;
    switch (event.type) {
    case SDL_QUIT:
        Engine::Get().RequestQuit();
        break;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window.event);
        break;
    case SDL_MOUSEMOTION:
        InputFeed::MouseMove(ToScreen(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Fed before the button, because a left press starts its touch wherever the pointer is by
        // then.
        InputFeed::MouseMove(ToScreen(event.button.x, event.button.y));
        InputFeed::SetButton(event.button.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                             : event.button.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                       : MouseButton::Middle,
                             event.button.state == SDL_PRESSED);
        break;
    case SDL_MOUSEWHEEL:
        InputFeed::TurnWheel(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
        InputFeed::TouchDown(TouchId(event.tfinger.fingerId), ToScreen({event.tfinger.x, event.tfinger.y}));
        break;
    case SDL_FINGERMOTION:
        InputFeed::TouchMove(TouchId(event.tfinger.fingerId), ToScreen({event.tfinger.x, event.tfinger.y}));
        break;
    case SDL_FINGERUP:
        InputFeed::TouchUp(TouchId(event.tfinger.fingerId), ToScreen({event.tfinger.x, event.tfinger.y}));
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        FeedKey(event.key);
        break;
    case SDL_TEXTINPUT:
        InputFeed::Type(event.text.text);
        break;
    case SDL_TEXTEDITING:
        InputFeed::Compose(event.edit.text);
        break;
    default:
        break;
    }
}

void Window::HandleWindowEvent(int change) {
    Engine& engine = Engine::Get();
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_FOCUS_LOST)
        m_Focused = change == SDL_WINDOWEVENT_FOCUS_GAINED;
    // Read from the window rather than from the event, so it is current whichever event comes. The
    // engine hears only of changes.
    m_Minimised = SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MINIMIZED;
    if (const bool background = !m_Focused || m_Minimised; background != engine.IsInBackground())
        engine.SetInBackground(background);

    if (change == SDL_WINDOWEVENT_SIZE_CHANGED) {
        KeepShape();
        // The engine is given the picture's size, which is smaller than the window where margins
        // remain.
        engine.SetScreenSize(PictureSize());
    }
    // No frames run in the background, so a window uncovered there is repainted here without a
    // step.
    if (change == SDL_WINDOWEVENT_EXPOSED && engine.IsInBackground())
        Draw();
}

// Asks for a portrait window. Where the desktop insists on another shape, the picture stands in its middle.
void Window::KeepShape() {
    glm::ivec2 points, pixels;
    SDL_GetWindowSize(m_Window, &points.x, &points.y);
    const glm::ivec2 wanted = Portrait(points);
    // A size that equals the last one measured is not corrected again. Where the desktop refuses
    // the wanted size, this ends the exchange instead of asking at every event.
    if (wanted != points && !(SDL_GetWindowFlags(m_Window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) &&
        Vec2(points) != m_Points) {
        m_Points = points;
        SDL_SetWindowSize(m_Window, wanted.x, wanted.y);
        SDL_GetWindowSize(m_Window, &points.x, &points.y);
    }
    SDL_GL_GetDrawableSize(m_Window, &pixels.x, &pixels.y);
    m_Points = points;
    m_Pixels = pixels;
    const Vec2 size = Portrait(m_Pixels);
    const Vec2 corner = glm::floor((m_Pixels - size) * 0.5f);
    m_Picture = {corner, corner + size};
}

void Window::FollowTextInput() {
    const std::optional<Rect> field = InputFeed::TextInputField();
    if (field.has_value() == bool(SDL_IsTextInputActive()))
        return;
    if (!field) {
        SDL_StopTextInput();
        return;
    }
    const Vec2 scale = m_Points / m_Pixels;
    // From picture pixels to window points: the margin is added, then the scale applied. The
    // field's upper edge is its max.y, and the subtraction below turns it into SDL's distance from
    // the top.
    const Vec2 topLeft = (m_Picture.min + Vec2(field->min.x, field->max.y)) * scale;
    const Vec2 size = field->Size() * scale;
    const SDL_Rect area{int(topLeft.x), int(m_Points.y - topLeft.y), int(size.x), int(size.y)};
    SDL_SetTextInputRect(&area);
    SDL_StartTextInput();
}

void Window::Draw() {
    FillDrawList(*m_DrawList);
    Renderer::Draw(*m_DrawList, m_Pixels);
    SDL_GL_SwapWindow(m_Window);
}

// Flips y and takes off the margin, so points beside the picture come out negative or beyond its
// size.
Vec2 Window::ToScreen(Vec2 windowFraction) const {
    return Vec2(windowFraction.x, 1.0f - windowFraction.y) * m_Pixels - m_Picture.min;
}

// The half aims at the middle of a point: in a window 480 points and 960 pixels tall, y 479 lands
// 1 pixel above the bottom edge.
Vec2 Window::ToScreen(int x, int y) const {
    return ToScreen((Vec2(x, y) + 0.5f) / m_Points);
}

} // namespace plink
