#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <vector>

namespace plink {

class Mailbox;
class System;

// One run of a program: owns the scenes and every Local, and steps them. It needs no window, graphics or sound device;
// whoever hosts it feeds the input, calls Step and draws. One engine exists at a time.
//
// A frame: systems begin, scene loads, start hooks, answers from the mailbox, input, fixed steps, frame hooks, delayed
// calls and routines, animation, after-animation hooks, end-of-frame routines, destruction, systems end.
class Engine {
public:
    explicit Engine(Vec2 screenSize = {1080.0f, 1920.0f});
    // Quits: tells the components, as when leaving, and tears every scene down.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists();

    // Runs one frame, unless in the background. A simulated clock moves by the same time. A frame that comes more
    // than Time::kLongestGapSeconds after the one before, by the wall clock, first leaves and returns (see Time).
    void Step(float seconds);
    void SetScreenSize(Vec2 pixels) { m_ScreenSize = pixels; }

    // Leaving sends focus-lost and then pause; returning sends resume and then focus-gained. Leaving long after the
    // last frame is told of with the clock at that frame.
    void SetInBackground(bool background);
    bool IsInBackground() const { return m_InBackground; }

    // While covered, by an advertisement for instance, the game is paused as if in the background, and only objects
    // below Scenes::OverlayRoot get frames and input. Calls nest; the last Uncover resumes the game before it returns.
    void Cover();
    void Uncover();
    bool IsCovered() const { return m_Covers > 0; }

    // The host sleeps to hold this rate; 0 leaves it to the display.
    void SetTargetFrameRate(int framesPerSecond) { m_TargetFrameRate = framesPerSecond; }
    int TargetFrameRate() const { return m_TargetFrameRate; }

    // Asks the host to end the program after this frame.
    void RequestQuit() { m_QuitRequested = true; }
    bool IsQuitRequested() const { return m_QuitRequested; }

    const std::shared_ptr<Mailbox>& GetMailbox() const { return m_Mailbox; }

    // For Local only.
    void KeepLocal(std::shared_ptr<void> value, System* system, void** slot);

private:
    friend class Screen;
    friend class Time;

    struct LocalEntry {
        std::shared_ptr<void> value;
        void** slot;
    };

    void RunFixedSteps(float seconds);
    void UpdatePause();
    void LeaveAndReturnAfterGap();
    template <class Call>
    void ForEachSystem(Call call);

    std::vector<LocalEntry> m_Locals;
    std::vector<System*> m_Systems;
    std::shared_ptr<Mailbox> m_Mailbox;
    Vec2 m_ScreenSize;
    double m_SinceStart = 0.0;
    double m_FixedStepDebt = 0.0;
    // The wall clock at the last frame, or at the last return from the background.
    std::optional<double> m_LastFrameClock;
    std::int64_t m_FrameCount = 0;
    float m_Delta = 0.0f;
    float m_ClockDelta = 0.0f;
    int m_Covers = 0;
    int m_TargetFrameRate = 0;
    bool m_InBackground = false;
    bool m_Paused = false;
    bool m_QuitRequested = false;
};

} // namespace plink
