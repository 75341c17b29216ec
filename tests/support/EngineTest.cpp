/*
 * Gives each test a fresh engine and passes game time in whole frames of 1/30 second, with taps
 * and drags built from the same frames. The log is redirected before the engine starts and
 * restored only after it has quit, so errors from starting and quitting count as well.
 */
#include "support/EngineTest.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"

#include <cstdlib>

namespace plink {

EngineTest::EngineTest() {
    std::string pattern = std::filesystem::temp_directory_path() / "plink-test-XXXXXX";
    // mkdtemp replaces the six X in the string itself, so the pattern holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data()))
        Log::Fatal("Cannot make a folder for the test");
    m_Folder = pattern;
    m_PreviousSink = Log::SetSink([this](LogLevel level, std::string_view message) {
        if (level != LogLevel::Info)
            (level == LogLevel::Error ? m_Errors : m_Warnings).emplace_back(message);
    });
    Clock::Simulate(kStartUnixSeconds);
    Random::Seed(1);
    m_Engine.emplace();
}

EngineTest::~EngineTest() {
    m_Engine.reset();
    Log::SetSink(m_PreviousSink);
    for (const std::string& error : m_Errors)
        ADD_FAILURE() << "Logged error: " << error;
    // With an error code the removal does not throw out of the destructor when it fails.
    std::error_code ignored;
    std::filesystem::remove_all(m_Folder, ignored);
}

SceneObject& EngineTest::NewObject(std::string name) {
    return Scenes::ActiveRoot().AddChild(std::move(name));
}

void EngineTest::RunFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        Engine::Get().Step(kFrameSeconds);
}

void EngineTest::RunSeconds(double seconds) {
    RunFrames(RoundToInt(seconds / kFrameSeconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is tested before the first frame and again after the last. The default of 30
    // seconds allows 900 frames, and a condition that already holds takes none.
    for (int framesLeft = RoundToInt(maxSeconds / kFrameSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        RunFrames();
    }
    return true;
}

void EngineTest::TapAt(Vec2 position) {
    Drag(position, position, 0);
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
    // Six move frames make eight in all, with one for the press and one for the release. A tap
    // passes 0, which skips the loop and its division.
    InputFeed::TouchDown(0, from);
    RunFrames();
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::TouchMove(0, Lerp(from, to, float(frame) / float(frames)));
        RunFrames();
    }
    InputFeed::TouchUp(0, to);
    RunFrames();
}

void EngineTest::RestartEngine() {
    m_Engine.reset();
    m_Engine.emplace();
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(m_Errors, {});
}

std::vector<std::string> EngineTest::TakeWarnings() {
    return std::exchange(m_Warnings, {});
}

} // namespace plink
