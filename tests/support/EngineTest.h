#pragma once

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace plink {

// The base of every test: an empty engine on a simulated clock, with seeded chance and a folder of its own. An error in
// the log fails the test unless the test takes it. GameTest adds the whole game to this.
class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.0f / 30.0f;
    // Monday 2 March 2026, noon, in a zone without an offset.
    static constexpr double kStartUnixSeconds = 1772452800.0;

    EngineTest();
    ~EngineTest() override;

    // A new object in the active scene.
    static SceneObject& NewObject(std::string name = "Object");
    static void RunFrames(int frames = 1);
    static void RunSeconds(double seconds);
    // Runs frames until the condition holds; false if it still does not after that much game time.
    static bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 30.0);
    // A whole touch at a position in screen pixels, with the frames that it takes.
    static void TapAt(Vec2 position);
    static void Drag(Vec2 from, Vec2 to, int frames = 6);
    // Quits the engine and starts an empty one. The clock and the folder stay.
    void RestartEngine();

    // The errors logged since the last call.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeWarnings();
    // Empty at first, and removed after the test.
    const std::filesystem::path& Folder() const { return m_Folder; }

    std::optional<Engine> m_Engine;

private:
    std::filesystem::path m_Folder;
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_Warnings;
    Log::Sink m_PreviousSink;
};

} // namespace plink
