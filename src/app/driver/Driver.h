#pragma once

#include "app/driver/Command.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "foundation/numbers/PlinkNumber.h"
#include "platform/Deployment.h"
#include "platform/Platform.h"
#include "platform/Sandbox.h"

#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

namespace plink {

using DriverValue = std::variant<int, PlinkNumber, std::string>;
// The keys and values of the `state` command.
using DriverState = std::vector<std::pair<std::string, DriverValue>>;

// Plays the real game without a window, on the simulated clock and as fast as it can, one command at a time. The
// commands are listed in tests/play/README.md. The game starts with the first command that needs it, so that a script
// can begin with its settings.
class Driver {
public:
    static constexpr float kFrameSeconds = 1.0f / 30.0f;
    // Monday 2 March 2026, noon, in a zone without an offset.
    static constexpr double kStartUnixSeconds = 1772452800.0;

    // Makes and ends engines in the slot. Printing commands write to `out`.
    Driver(std::optional<Engine>& engine, Deployment deployment, std::ostream& out);
    // Quits the game.
    ~Driver();

    // Says what went wrong, if anything did.
    std::optional<std::string> Run(std::string_view line);
    // The errors logged since the last call, without those that the script allowed. They reach the log too.
    std::vector<std::string> TakeErrors() { return std::exchange(m_Errors, {}); }

    // Lets `program NAME` start another program than the game; `start` loads its first scene.
    void AddProgram(std::string name, void (*start)()) { m_Programs[std::move(name)] = start; }
    // Both take effect at the next start.
    Deployment& Settings() { return m_Deployment; }
    void SetScreenSize(Vec2 pixels) { m_ScreenSize = pixels; }
    // The world around the device that is being played.
    Sandbox& World() { return m_Devices[m_Device]; }

    void RunFrames(int frames);
    void RunSeconds(double seconds);
    // Fails the command, naming what it waited for, when the condition does not come about.
    void RunUntil(const std::function<bool()>& condition, std::string_view what, double maxSeconds = 30.0);
    void Touch(Vec2 position);
    // The value of a key of `state`.
    std::string StateOf(std::string_view key) const;

private:
    void Start();
    void Quit();
    void Swipe(Vec2 from, Vec2 to, int frames, int restFrames);
    void PressKey(Key key);
    // Long enough for a panel that a tap opened to stand still.
    static constexpr int kFramesAfterTap = 8;
    void Leave(double seconds);

    // Driver.cpp: time, settings and the life of the program
    void Wait(const Command& command);
    void Away(const Command& command);
    void Stall(const Command& command);
    void QuitProgram(const Command& command);
    void Restart(const Command& command);
    void SwitchDevice(const Command& command);
    void SwitchProgram(const Command& command);
    void Set(const Command& command);
    void Resize(const Command& command);
    void Online(const Command& command);
    void SetTimeZone(const Command& command);
    void AllowError(const Command& command);

    // Driver_Screen.cpp: touching and looking
    void Tap(const Command& command);
    void TapWhileShown(const Command& command);
    void FollowPointer(const Command& command);
    void TapAt(const Command& command);
    void Hold(const Command& command);
    void Drag(const Command& command);
    void Fling(const Command& command);
    void Zoom(const Command& command);
    void Back(const Command& command);
    void Press(const Command& command);
    void Type(const Command& command);
    void See(const Command& command);
    void SeeNo(const Command& command);
    void WaitFor(const Command& command);
    void CheckTexts(const Command& command);
    void Dump(const Command& command);
    void Shot(const Command& command);
    void Monkey(const Command& command);

    // Driver_Game.cpp: what knows the game
    void AwaitIsland();
    void RestartToIsland();
    void CloseStartUpPopups();
    void Begin(const Command& command);
    void SkipTutorial(const Command& command);
    void Unwind(const Command& command);
    void Give(const Command& command);
    void ChooseLanguage(const Command& command);
    void FillIsland(const Command& command);
    void State(const Command& command);
    void Remember(const Command& command);
    void Recall(const Command& command);
    void Expect(const Command& command);

    // Driver_Effects.cpp: the amounts that float over the island
    void CheckFloatingTexts(const Command& command);

    // Driver_Camera.cpp: where the island camera stands
    void ShowCamera(const Command& command);
    void ExpectCamera(const Command& command);

    // Driver_Storage.cpp: a data folder that refuses the next start
    enum class StorageCondition { Sound, ReadOnly, InUse, Full, Unopenable };
    void ArrangeStorage(const Command& command);
    std::filesystem::path DataFolder() const;
    // Starts the platform in the condition that the script arranged.
    std::optional<StartProblem> StartPlatform(const Deployment& deployment);

    // Driver_Troops.cpp: troops and pirates
    void FillTroops(const Command& command);
    void Raids(const Command& command);
    void HoldBackRaids();
    void FightPirates(const Command& command);

    std::optional<Engine>& m_Engine;
    Deployment m_Deployment;
    std::ostream& m_Out;
    Vec2 m_ScreenSize{540.0f, 960.0f};
    std::map<std::string, void (*)()> m_Programs;
    std::string m_Program = "game";
    std::map<std::string, Sandbox> m_Devices;
    std::string m_Device;
    DriverState m_Remembered;
    std::vector<std::string> m_AllowedErrors;
    std::vector<std::string> m_Errors;
    Log::Sink m_PreviousSink;
    bool m_Started = false;
    bool m_RaidsHeldBack = false;
    StorageCondition m_Storage = StorageCondition::Sound;
    // Holds the data folder as another copy of the game would.
    std::shared_ptr<void> m_OtherCopy;
};

} // namespace plink
