#include "support/EngineTest.h"

#include "engine/core/Time.h"
#include "engine/host/Window.h"
#include "engine/ui/kit/Kit.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <future>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace plink {
namespace {

// An X server without a screen, which this process uses as its display.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (pipe(ends) != 0)
            return;
        const std::string report = std::to_string(ends[1]);
        m_Server = fork();
        if (m_Server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", report.c_str(), "-screen", "0", "800x600x24", "-noreset", nullptr);
            _exit(127);
        }
        close(ends[1]);
        FILE* numbers = fdopen(ends[0], "r");
        int number = 0;
        m_Ready = std::fscanf(numbers, "%d", &number) == 1;
        std::fclose(numbers);
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~VirtualDisplay() {
        unsetenv("SDL_VIDEODRIVER");
        if (m_Server > 0 && kill(m_Server, SIGTERM) == 0)
            waitpid(m_Server, nullptr, 0);
    }
    bool IsReady() const { return m_Ready; }

private:
    pid_t m_Server = -1;
    bool m_Ready = false;
};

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
    button.CallLater(60.0f, {&button, [this] { m_Engine->RequestQuit(); }});
    auto user = std::async(std::launch::async, [] { return std::system("xdotool sleep 1 mousemove 400 150 click 1"); });

    const auto start = std::chrono::steady_clock::now();
    window.Run();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(user.get(), 0);
    EXPECT_TRUE(clicked);
    EXPECT_LE(double(Time::FrameCount()), elapsed.count() * 30.0 + 1.0);
    m_Engine.reset();
}

TEST_F(WindowTest, WithoutADisplayItSaysSo) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "x11", 1);
    EXPECT_THAT(Window().Open("Test"), testing::Optional(testing::HasSubstr("Cannot open a window")));
    unsetenv("SDL_VIDEODRIVER");
}

} // namespace
} // namespace plink
