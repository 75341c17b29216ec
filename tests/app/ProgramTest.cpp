#include "app/Program.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "platform/Deployment.h"
#include "support/EngineTest.h"
#include "support/VirtualDisplay.h"

#include <cstdlib>

namespace plink {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The clips that were being mixed a moment after the program began to play one.
std::vector<std::string> g_HeardAtStart;

// Plays a cue, listens a moment later and closes the window.
void PlayACueAndQuit() {
    auto& source = Scenes::ActiveRoot().AddChild("Speaker").Add<AudioSource>();
    source.PlayOneShot(AudioClip("ui_click"));
    source.CallLater(0.05f, {&source, [] {
                                 for (const Audio::Play& play : Audio::Plays())
                                     g_HeardAtStart.push_back(play.clip);
                                 Engine::Get().RequestQuit();
                             }});
}

// Whole programs, from the opening of their window to their exit code.
class ProgramTest : public EngineTest {
protected:
    ProgramTest() {
        // The program makes its own engine.
        m_Engine.reset();
        m_Deployment.dataFolder = Folder() / "data";
        m_Deployment.cloudFolder = Folder() / "cloud";
    }
    ~ProgramTest() override { unsetenv("ALSOFT_DRIVERS"); }

    Deployment m_Deployment;
};

TEST_F(ProgramTest, WithoutOpenGLESItSaysWhyAndFails) {
    const VirtualDisplay display(VirtualDisplay::Drawing::None);
    ASSERT_TRUE(display.IsReady());
    // On a desktop the program would also show the message in a box, which nobody here would close.
    unsetenv("XDG_CURRENT_DESKTOP");
    EXPECT_NE(RunProgram("Test", m_Deployment, PlayACueAndQuit), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("This program needs OpenGL ES 3.0")));
}

TEST_F(ProgramTest, WithoutASoundDeviceItRunsSilent) {
    const VirtualDisplay display;
    ASSERT_TRUE(display.IsReady());
    // A sound system that knows no way to reach a device.
    setenv("ALSOFT_DRIVERS", "none-such", 1);
    g_HeardAtStart.clear();
    EXPECT_EQ(RunProgram("Test", m_Deployment, PlayACueAndQuit), 0);
    EXPECT_THAT(g_HeardAtStart, ElementsAre("ui_click"));
}

} // namespace
} // namespace plink
