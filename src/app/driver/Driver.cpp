/*
 * Carries out script commands against a real engine on the simulated clock. Run looks a command up
 * in a table, starts the program if the command needs one and turns a CommandFailure into text.
 * Time passes through RunFrames, apart from jumps of the clock and the single long step of a
 * stall. Settings are kept in the driver and in one sandbox for each device, so they outlast the
 * engines, which come and go with Start and Quit.
 */
#include "app/driver/Driver.h"

#include "app/GameScenes.h"
#include "engine/core/Clock.h"
#include "foundation/startup/UI_StartFailure.h"
#include "foundation/text/Strings.h"
#include "platform/Platform.h"

#include <fmt/format.h>

namespace plink {

// Keeps references to the engine slot and to the stream, so both must outlive the driver.
Driver::Driver(std::optional<Engine>& engine, Deployment deployment, std::ostream& out)
    : m_Engine(engine), m_Deployment(std::move(deployment)), m_Out(out), m_Programs{{"game", StartGame}} {
    // Stands in front of the sink that was there before. An error that contains an allowed text is
    // dropped altogether; other errors are collected for TakeErrors and passed on like the
    // remaining messages.
    m_PreviousSink = Log::SetSink([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) {
            const auto allows = [message](const std::string& allowed) { return Strings::Contains(message, allowed); };
            if (std::ranges::any_of(m_AllowedErrors, allows))
                return;
            m_Errors.emplace_back(message);
        }
        if (m_PreviousSink)
            m_PreviousSink(level, message);
    });
}

Driver::~Driver() {
    // Quits while the sink is still in place, so that messages from the engine's end pass through
    // it. The sink must then go, because it holds a pointer to this driver.
    Quit();
    Log::SetSink(m_PreviousSink);
}

std::optional<std::string> Driver::Run(std::string_view line) {
    struct Row {
        std::string_view name;
        void (Driver::*run)(const Command&);
        // True unless a row says otherwise. The rows with false can run before the first start,
        // which lets a script arrange the device, the storage or the settings beforehand.
        bool needsProgram = true;
    };
    static constexpr Row kCommands[] = {
        {"set", &Driver::Set, false},
        {"size", &Driver::Resize, false},
        {"online", &Driver::Online, false},
        {"time-zone", &Driver::SetTimeZone, false},
        {"raids", &Driver::Raids, false},
        {"allow-error", &Driver::AllowError, false},
        {"device", &Driver::SwitchDevice, false},
        {"storage", &Driver::ArrangeStorage, false},
        {"program", &Driver::SwitchProgram, false},
        {"quit", &Driver::QuitProgram, false},
        {"restart", &Driver::Restart, false},
        {"wait", &Driver::Wait},
        {"wait-for", &Driver::WaitFor},
        {"away", &Driver::Away},
        {"stall", &Driver::Stall},
        {"tap", &Driver::Tap},
        {"tap-while", &Driver::TapWhileShown},
        {"follow-pointer", &Driver::FollowPointer},
        {"tap-at", &Driver::TapAt},
        {"hold", &Driver::Hold},
        {"drag", &Driver::Drag},
        {"fling", &Driver::Fling},
        {"zoom", &Driver::Zoom},
        {"back", &Driver::Back},
        {"press", &Driver::Press},
        {"type", &Driver::Type},
        {"see", &Driver::See},
        {"see-no", &Driver::SeeNo},
        {"check-texts", &Driver::CheckTexts},
        {"check-floating-texts", &Driver::CheckFloatingTexts},
        {"camera", &Driver::ShowCamera},
        {"expect-camera", &Driver::ExpectCamera},
        {"dump", &Driver::Dump},
        {"shot", &Driver::Shot},
        {"monkey", &Driver::Monkey},
        {"begin", &Driver::Begin},
        {"skip-tutorial", &Driver::SkipTutorial},
        {"unwind", &Driver::Unwind},
        {"give", &Driver::Give},
        {"language", &Driver::ChooseLanguage},
        {"fill-island", &Driver::FillIsland},
        {"fill-troops", &Driver::FillTroops},
        {"fight-pirates", &Driver::FightPirates},
        {"state", &Driver::State},
        {"remember", &Driver::Remember},
        {"recall", &Driver::Recall},
        {"expect", &Driver::Expect},
    };
    try {
        const Command command(line);
        if (command.IsEmpty())
            return std::nullopt;
        // Names must match exactly, including case.
        const Row* row = std::ranges::find(kCommands, command.Name(), &Row::name);
        if (row == std::end(kCommands))
            return "there is no command " + command.Name();
        // After a quit this starts the program anew, so a script may quit, change settings and
        // simply go on.
        if (row->needsProgram && !m_Started)
            Start();
        (this->*row->run)(command);
        return std::nullopt;
    } catch (const CommandFailure& failure) {
        // Only CommandFailure becomes a result. Other exceptions leave Run.
        return failure.what();
    }
}

// Makes a fresh engine, starts the platform and calls the current program's start function.
// Settings changed by the script since the last start take effect here.
void Driver::Start() {
    m_Engine.reset();
    m_Engine.emplace(m_ScreenSize);
    // A copy, so that the folder chosen for this start does not overwrite the one in the settings.
    Deployment deployment = m_Deployment;
    deployment.dataFolder = DataFolder();
    if (const auto problem = StartPlatform(deployment)) {
        // As in the game: the reason is logged, and shown in place of the game.
        Log::Error(problem->detail);
        UI_StartFailure::Show(*problem, deployment);
        // Counts as started although the platform refused. Later commands can then look at the
        // message instead of starting again, and Quit still ends the engine.
        m_Started = true;
        RunFrames(1);
        return;
    }
    m_Started = true;
    m_Programs.at(m_Program)();
    // One frame, so that the command which caused the start finds a scene that has been stepped.
    RunFrames(1);
}

void Driver::Quit() {
    // Clears the flag as it reads it, so a second quit does nothing.
    if (std::exchange(m_Started, false))
        m_Engine.reset();
}

void Driver::RunFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Repeated before each step, so that no frame runs without it.
        if (m_RaidsHeldBack)
            HoldBackRaids();
        m_Engine->Step(kFrameSeconds);
        // Waits for the requests after each frame, so that their outcome does not depend on how
        // fast the machine runs the frames.
        Platform::WaitForRequests();
    }
}

void Driver::RunSeconds(double seconds) {
    // Rounds to whole frames of 1/30 s: 1 s is 30 frames, while 0.01 s is 0.3 of a frame and runs
    // none.
    RunFrames(RoundToInt(seconds / kFrameSeconds));
}

void Driver::RunUntil(const std::function<bool()>& condition, std::string_view what, double maxSeconds) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    // With the default of 30 s there are at most 900 frames and 901 tests, the last one after the
    // final frame.
    for (int framesLeft = RoundToInt(maxSeconds / kFrameSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            throw CommandFailure(fmt::format("waited {} s in vain for {}", maxSeconds, what));
        RunFrames(1);
    }
}

// The clock jumps while the engine is in the background, and no frame is stepped for that time.
// The frame at the end lets the game act on its return.
void Driver::Leave(double seconds) {
    m_Engine->SetInBackground(true);
    Clock::Advance(seconds);
    m_Engine->SetInBackground(false);
    RunFrames(1);
}

void Driver::Wait(const Command& command) {
    RunSeconds(command.Number(0));
}

void Driver::Away(const Command& command) {
    Leave(command.Number(0));
}

// The window stays in front, so the game learns of the time only from the clock.
void Driver::Stall(const Command& command) {
    // This step bypasses RunFrames, so the raids have to be held back here as well.
    if (m_RaidsHeldBack)
        HoldBackRaids();
    // One step takes the whole time: stall 10 is a single step of 10 s, where wait 10 makes 300.
    m_Engine->Step(static_cast<float>(command.Number(0)));
    Platform::WaitForRequests();
    RunFrames(1);
}

void Driver::QuitProgram(const Command& command) {
    // Quits first, so that the time passes with no program running. Without an argument the clock
    // stays put.
    Quit();
    Clock::Advance(command.NumberOr(0, 0.0));
}

void Driver::Restart(const Command& command) {
    QuitProgram(command);
    // Starts at once, where quit leaves that to the next command that needs a program. The
    // optional argument is the time in between, read by QuitProgram.
    Start();
}

void Driver::SwitchDevice(const Command& command) {
    // Before the device changes, because World() follows m_Device and the ending program must
    // still find its own sandbox.
    Quit();
    m_Device = command.Text(0);
    // World() makes a sandbox the first time a device is named and finds the same one later. The
    // shown name is set on each switch, so going back without a second argument resets it to the
    // device's key.
    World().deviceName = command.Count() > 1 ? command.Text(1) : m_Device;
}

void Driver::SwitchProgram(const Command& command) {
    // Checked before quitting, so that a wrong name leaves the running program alone. Start relies
    // on m_Program being a known key.
    if (!m_Programs.contains(command.Text(0)))
        throw CommandFailure("there is no program " + command.Text(0));
    Quit();
    m_Program = command.Text(0);
}

void Driver::Set(const Command& command) {
    // The first three belong to the deployment and are read at the next start. The language
    // belongs to the current device, so a script has to switch devices before it sets it.
    const std::map<std::string_view, std::string*> settings = {
        {"season", &m_Deployment.season},
        {"environment", &m_Deployment.environment},
        {"required-version", &m_Deployment.requiredAppVersion},
        {"language", &World().language},
    };
    const auto setting = settings.find(command.Text(0));
    if (setting == settings.end())
        throw CommandFailure("there is no setting " + command.Text(0));
    *setting->second = command.Text(1);
}

void Driver::Resize(const Command& command) {
    // Remembered for later starts in any case. A running engine also gets the size at once, with
    // one frame to respond to it.
    m_ScreenSize = ParseScreenSize(command.Text(0));
    if (!m_Started)
        return;
    m_Engine->SetScreenSize(m_ScreenSize);
    RunFrames(1);
}

// The clock stays where it is; only the local time moves.
void Driver::SetTimeZone(const Command& command) {
    constexpr double kSecondsPerHour = 3600.0;
    // Hours may be fractions: 5.5 gives an offset of 19800 s.
    Clock::Simulate(Clock::UnixSeconds(), RoundToInt(command.Number(0) * kSecondsPerHour));
}

void Driver::Online(const Command& command) {
    // Applies to the current device only; the others keep their own state.
    World().online = command.IsOn(0);
}

void Driver::AllowError(const Command& command) {
    // Takes a part of the message, as the sink looks for it anywhere in the text. Only the first
    // argument counts, so a text with spaces needs quotes.
    m_AllowedErrors.push_back(command.Text(0));
}

} // namespace plink
