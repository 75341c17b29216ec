#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/Routine.h"

#include <cstdint>

namespace plink {

class SceneObject;

// A behaviour on a scene object. Override the hooks that you need; one that is not overridden costs nothing.
//
// Components run in the order in which they were added. One runs while it is enabled and its object is shown; at other
// times it gets no frames and no pause or focus calls, but can still be called. The owner is not known yet in the
// constructor: set up in OnCreate.
class Component : public Object {
public:
    // Once, when the template or scene that holds it is complete, whether shown or hidden.
    virtual void OnCreate() {}
    // Whenever it begins to run.
    virtual void OnEnable() {}
    // Once, before its first frame or fixed step.
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    // For animators, tweens and particles: after every OnFrame and routine.
    virtual void OnAnimate() {}
    virtual void OnAfterAnimation() {}
    // Whenever it stops running, also just before OnDestroy.
    virtual void OnDisable() {}
    // See Scenes::IsTearingDown: a whole scene that goes must advance no game state.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    // Also once with true when the scene that it was loaded with has started.
    virtual void OnFocus(bool /*focused*/) {}
    // After the focus-lost and pause calls of quitting.
    virtual void OnQuit() {}
    // Managers are disabled and destroyed after all the other components that go with them.
    virtual bool IsManager() const { return false; }

    SceneObject& Owner() const { return *m_Owner; }

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_Enabled; }
    // Between OnEnable and OnDisable.
    bool IsRunning() const { return m_Running; }

    // Removes this component alone, at the end of the frame. Owner().Destroy() removes the whole object.
    void DestroyComponent();
    // True from the moment that its destruction, or that of an object above it, is asked for.
    bool IsDestroyRequested() const;

    // Runs the routine up to its first wait before returning. It ends when this component is destroyed or its object
    // becomes hidden; disabling the component alone does not end it.
    TaskId StartRoutine(Routine routine);
    void StopAllRoutines();
    // Calls after that much game time, even if the object is hidden by then.
    TaskId CallLater(float seconds, Callback<> callback);
    template <class Self>
    TaskId CallLater(float seconds, void (Self::*method)()) {
        return CallLater(seconds, Callback<>(static_cast<Self*>(this), method));
    }
    void CancelAllCalls();
    // Both take a routine or a delayed call, and accept one that has ended.
    static void StopTask(TaskId task);
    static bool IsTaskPending(TaskId task);

private:
    friend class SceneObject;
    friend class SceneGraph;
    friend class Scheduler;

    void Create();
    void UpdateRunning();
    void Stop();

    SceneObject* m_Owner = nullptr;
    std::uint64_t m_Serial = 0;
    std::uint8_t m_Hooks = 0;
    std::uint8_t m_Listed = 0;
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Creating = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_DestroyRequested = false;
    bool m_Retired = false;
    bool m_HasTasks = false;
};

namespace detail {

enum Hook : std::uint8_t { kFixedStepHook, kFrameHook, kAnimateHook, kAfterAnimationHook, kHookCount };

template <class Method>
concept BaseHook = std::is_same_v<Method, void (Component::*)()>;

// One bit for each per-frame hook that T overrides. A private override cannot be named here, which says as much.
template <class T>
constexpr std::uint8_t OverriddenHooks() {
    constexpr bool fixedStep = !requires {
        { &T::OnFixedStep } -> BaseHook;
    };
    constexpr bool frame = !requires {
        { &T::OnFrame } -> BaseHook;
    };
    constexpr bool animate = !requires {
        { &T::OnAnimate } -> BaseHook;
    };
    constexpr bool afterAnimation = !requires {
        { &T::OnAfterAnimation } -> BaseHook;
    };
    return fixedStep << kFixedStepHook | frame << kFrameHook | animate << kAnimateHook |
           afterAnimation << kAfterAnimationHook;
}

} // namespace detail
} // namespace plink
