/*
 * Runs real windows against a virtual display. One test lets xdotool click in the window while Run
 * holds the test's thread, and checks that the click reaches a button and that the frames stay
 * under the set rate. The others take away the display or OpenGL ES and check the message that
 * Open then returns.
 */
#include "support/EngineTest.h"
#include "support/VirtualDisplay.h"

#include "engine/core/Time.h"
#include "engine/host/Window.h"
#include "engine/ui/kit/Kit.h"

#include <future>

namespace plink {
namespace {

using WindowTest = EngineTest;

TEST_F(WindowTest, ARealClickPressesAButtonAndTheFrameRateIsCapped) {
    const VirtualDisplay display;
    ASSERT_TRUE(display.IsReady());
    Window window;
    ASSERT_EQ(window.Open("Test"), std::nullopt);
    m_Engine->SetScreenSize(window.PictureSize());
    m_Engine->SetTargetFrameRate(30);

    // The window is in the middle of the display. The button is in its upper half, so a flipped y would miss it.
    Canvas& canvas = kit::AddCanvas(NewObject(), "Canvas", 0);
    Button& button = kit::AddButton({canvas, "Button", At::Top(800)}, kit::ButtonColor::Green, "Press");
    bool clicked = false;
    button.OnClicked.Add(&button, [&] {
        clicked = true;
        m_Engine->RequestQuit();
    });
    // Ends Run if the click never arrives, so that the test fails instead of hanging.
    button.CallLater(60.0f, {&button, [this] { m_Engine->RequestQuit(); }});
    // Run blocks this thread until the quit, so the click has to come from another one. The sleep
    // leaves a second for the loop to get going.
    auto user = std::async(std::launch::async, [] { return std::system("xdotool sleep 1 mousemove 400 150 click 1"); });

    const auto start = std::chrono::steady_clock::now();
    window.Run();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(user.get(), 0);
    EXPECT_TRUE(clicked);
    // The spare frame is the first, which has nothing to wait for: 1.5 seconds allow 46 frames.
    EXPECT_LE(double(Time::FrameCount()), elapsed.count() * 30.0 + 1.0);
    // The engine is the fixture's and would outlive the local window and display, so it is torn
    // down while they still exist.
    m_Engine.reset();
}

TEST_F(WindowTest, WithoutADisplayItSaysSo) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // Holds SDL to X11, which cannot start without DISPLAY, so that it does not fall back to
    // another driver.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    EXPECT_THAT(Window().Open("Test"), testing::Optional(testing::HasSubstr("Cannot open a window")));
    unsetenv("SDL_VIDEODRIVER");
}

TEST_F(WindowTest, WithoutOpenGLESItSaysSo) {
    const VirtualDisplay display(VirtualDisplay::Drawing::None);
    ASSERT_TRUE(display.IsReady());
    EXPECT_THAT(Window().Open("Test"), testing::Optional(testing::HasSubstr("needs OpenGL ES 3.0")));
}

} // namespace
} // namespace plink
