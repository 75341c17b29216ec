#include "engine/Engine.h"

#include "engine/core/Clock.h"
#include "engine/core/Local.h"
#include "engine/core/Log.h"
#include "engine/core/Mailbox.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/input/PointerRouter.h"
#include "engine/scene/SceneDirector.h"
#include "engine/scene/Scheduler.h"

#include <fmt/format.h>

namespace plink {

namespace {

Engine* s_Engine = nullptr;

} // namespace

Engine::Engine(Vec2 screenSize) : m_Mailbox(std::make_shared<Mailbox>()), m_ScreenSize(screenSize) {
    if (std::exchange(s_Engine, this))
        Log::Fatal("[Engine] Another engine is running");
    // Made first, so that they outlast every other Local.
    Local<Scheduler>();
    Local<SceneGraph>();
    Local<SceneDirector>();
}

Engine::~Engine() {
    SetInBackground(true);
    Local<SceneDirector>().NotifyGame([](Component& component) { component.OnQuit(); });
    Local<SceneDirector>().TearDownAll();
    ForEachSystem([](System& system) { system.OnShutdown(); });
    while (!m_Locals.empty()) {
        LocalEntry last = std::move(m_Locals.back());
        m_Locals.pop_back();
        last.value.reset();
        *last.slot = nullptr;
    }
    s_Engine = nullptr;
}

Engine& Engine::Get() {
    if (!s_Engine)
        Log::Fatal("[Engine] No engine is running");
    return *s_Engine;
}

bool Engine::Exists() {
    return s_Engine != nullptr;
}

void Engine::Step(float seconds) {
    Clock::Advance(seconds);
    if (m_InBackground)
        return;
    LeaveAndReturnAfterGap();
    m_Delta = std::clamp(seconds, 0.0f, Time::kMaxFrameSeconds);
    m_SinceStart += m_Delta;
    ++m_FrameCount;

    auto& graph = Local<SceneGraph>();
    ForEachSystem([](System& system) { system.OnBeginFrame(); });
    if (!IsCovered())
        Local<SceneDirector>().Advance();
    graph.RunStarts();
    // An answer can start a reload, and those behind it must not reach a scene whose managers are absent by then.
    m_Mailbox->DeliverWhile([this] { return !IsCovered() && !Local<SceneDirector>().IsReplacingScenes(); });
    Local<InputState>().BeginFrame();
    Local<PointerRouter>().Route();
    RunFixedSteps(m_Delta);
    graph.Run(detail::kFrameHook);
    Local<Scheduler>().RunFrame(m_Delta);
    graph.Run(detail::kAnimateHook);
    graph.Run(detail::kAfterAnimationHook);
    Local<Scheduler>().RunEndOfFrame();
    graph.DestroyDoomed();
    ForEachSystem([](System& system) { system.OnEndFrame(); });
}

void Engine::RunFixedSteps(float seconds) {
    m_Delta = Time::kFixedStepSeconds;
    for (m_FixedStepDebt += seconds; m_FixedStepDebt >= m_Delta; m_FixedStepDebt -= m_Delta)
        Local<SceneGraph>().Run(detail::kFixedStepHook);
    m_Delta = seconds;
}

void Engine::SetInBackground(bool background) {
    m_InBackground = background;
    if (!background) {
        m_LastFrameClock = Clock::UnixSeconds();
        UpdatePause();
        return;
    }
    Local<InputState>().ReleaseAll();
    // Told of long after the last frame, as by a desktop that has woken from sleep, the departure began at that frame.
    const bool isLate = m_LastFrameClock && Clock::UnixSeconds() - *m_LastFrameClock > Time::kLongestGapSeconds;
    if (isLate)
        Clock::Hold(*m_LastFrameClock);
    UpdatePause();
    if (isLate)
        Clock::Release();
}

// A clock that went back, set by hand or by the network, is followed as it stands: the time from there to the last
// frame was played and is not played again.
void Engine::LeaveAndReturnAfterGap() {
    const double now = Clock::UnixSeconds();
    if (!m_LastFrameClock || now - *m_LastFrameClock <= Time::kLongestGapSeconds) {
        m_ClockDelta = m_LastFrameClock ? static_cast<float>(std::max(now - *m_LastFrameClock, 0.0)) : 0.0f;
        m_LastFrameClock = now;
        return;
    }
    // The return settles the gap.
    m_ClockDelta = 0.0f;
    Log::Info(fmt::format("[Engine] No frame for {:.0f} s; taken as an absence", now - *m_LastFrameClock));
    SetInBackground(true);
    SetInBackground(false);
}

void Engine::Cover() {
    ++m_Covers;
    UpdatePause();
}

void Engine::Uncover() {
    m_Covers = std::max(m_Covers - 1, 0);
    UpdatePause();
}

void Engine::UpdatePause() {
    auto& director = Local<SceneDirector>();
    director.SetCovered(IsCovered());
    const bool paused = m_InBackground || IsCovered();
    if (std::exchange(m_Paused, paused) == paused)
        return;
    if (paused)
        director.NotifyGame([](Component& component) { component.OnFocus(false); });
    director.NotifyGame([paused](Component& component) { component.OnPause(paused); });
    if (!paused)
        director.NotifyGame([](Component& component) { component.OnFocus(true); });
    ForEachSystem([paused](System& system) { system.OnPause(paused); });
}

void Engine::KeepLocal(std::shared_ptr<void> value, System* system, void** slot) {
    *slot = value.get();
    m_Locals.push_back({std::move(value), slot});
    if (system)
        m_Systems.push_back(system);
}

// By index, since a call may bring another system into being.
template <class Call>
void Engine::ForEachSystem(Call call) {
    for (std::size_t i = 0; i < m_Systems.size(); ++i)
        call(*m_Systems[i]);
}

void detail::KeepLocal(std::shared_ptr<void> value, System* system, void** slot) {
    Engine::Get().KeepLocal(std::move(value), system, slot);
}

float Time::Delta() {
    return Engine::Get().m_Delta;
}

float Time::ClockDelta() {
    return Engine::Get().m_ClockDelta;
}

double Time::SinceStart() {
    return Engine::Get().m_SinceStart;
}

std::int64_t Time::FrameCount() {
    return Engine::Get().m_FrameCount;
}

Vec2 Screen::Size() {
    return Engine::Get().m_ScreenSize;
}

} // namespace plink
