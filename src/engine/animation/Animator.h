#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/scene/Component.h"

#include <span>

namespace plink {

// For a component beside an Animator that takes many clip events and would rather look them up in a table of its own
// than bind each with Animator::On. It hears every event, known to it or not.
class AnimationEventReceiver {
public:
    virtual void OnAnimationEvent(std::string_view operation, int argument) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

// A state machine that plays one clip per state on the joints below its object.
//
//     auto& animator = root.Add<Animator>();
//     animator.AddState("Idle", AnimationClip::Load("idle"));   // the first state is the default
//     animator.AddState("Walk", AnimationClip::Load("walk")).Speed(1.5f);
//     animator.AddState("Death", AnimationClip("die", 1.0f).Fire(1.0f, "KillUnit"));
//     animator.AddTransition("Idle", "Walk").IfAbove("Walking", 0.1f).Fade(0.2f);
//     animator.AddTransition(Animator::kAnyState, "Death").OnTrigger("Die");
//     animator.On("KillUnit", {&troop, &Troop::Kill});
//
// Disabling the animator freezes it. Hiding its object sends it back to the default state; the parameters stay. A clip
// that does not loop writes its last pose once and then leaves the joints alone.
class Animator : public Component {
public:
    static constexpr std::string_view kAnyState = "*";

    enum class ParameterType : std::uint8_t { Trigger, Bool, Int, Float };
    struct Parameter {
        std::string name;
        ParameterType type;
        float value = 0.0f;
    };

    class State {
    public:
        State& Speed(float factor);
        // Hooks run in the order of adding.
        State& OnEnter(Callback<Animator&> hook);
        State& OnExit(Callback<Animator&> hook);

    private:
        friend class Animator;

        std::string m_Name;
        std::shared_ptr<const AnimationClip> m_Clip;
        std::optional<Skeleton::Binding> m_Binding;
        float m_Speed = 1.0f;
        Event<Animator&> m_OnEnter;
        Event<Animator&> m_OnExit;
    };

    // Taken when all of its conditions hold; the first such one in the order of adding wins, at most one a frame.
    // A condition declares its parameter. One from any state re-enters the current state only on a trigger.
    class Transition {
    public:
        // A trigger stays set until a transition uses it.
        Transition& OnTrigger(std::string_view name);
        Transition& If(std::string_view name, bool value = true);
        Transition& IfEquals(std::string_view name, int value);
        Transition& IfAbove(std::string_view name, float value);
        Transition& IfBelow(std::string_view name, float value);
        // Not before the clip has played to its end, or through that share of its length.
        Transition& AtEnd(float normalizedTime = 1.0f);
        // Blends the joints into the new clip instead of cutting to it.
        Transition& Fade(float seconds);

    private:
        friend class Animator;

        enum class Test : std::uint8_t { Triggered, Equals, Above, Below };
        struct Condition {
            int parameter;
            Test test;
            float value;
        };

        Transition& Require(std::string_view name, ParameterType type, Test test, float value);

        Animator* m_Animator = nullptr;
        const State* m_From = nullptr;
        State* m_To = nullptr;
        float m_NotBefore = 0.0f;
        float m_FadeSeconds = 0.0f;
        bool m_HasTrigger = false;
        std::vector<Condition> m_Conditions;
    };

    // --- Building

    State& AddState(std::string name, std::shared_ptr<const AnimationClip> clip);
    State& AddState(std::string name, AnimationClip clip);
    // Named after its clip.
    State& AddState(AnimationClip clip);
    // A state in which the joints rest.
    State& AddState(std::string name);
    // Both states must have been added. The reference lasts until the next transition is added.
    Transition& AddTransition(std::string_view from, std::string_view to);
    // For a parameter that no condition names, or that starts at another value than 0.
    void Declare(std::string_view name, ParameterType type, float value = 0.0f);
    // Binds an operation that clips call by name. An event that nobody takes is dropped.
    void On(std::string operation, Callback<> call);
    void OnWithArgument(std::string operation, Callback<int> call);
    // Joints and their rest poses are taken at the first step. This puts them back at rest and takes them afresh at the
    // next one: call it before changing a joint's animated channel by hand, or replacing the model.
    void Rebind();

    // --- Parameters. Setting one that is not declared does nothing, and reading it gives 0.

    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetInt(std::string_view name, int value) { SetFloat(name, float(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0.0f; }
    int GetInt(std::string_view name) const { return int(GetFloat(name)); }
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;
    // In the order of declaring.
    std::span<const Parameter> Parameters() const { return m_Parameters; }

    // --- Playing

    // Cuts to the state of that name, or else to the first whose clip has that name; an unknown name is a warning.
    // Without a time, a state that is already playing just goes on.
    void Play(std::string_view name, std::optional<float> normalizedTime = {});
    void CrossFade(std::string_view name, float seconds);
    // Not below 0.
    void SetSpeed(float factor);
    float Speed() const { return m_Speed; }

    bool HasState(std::string_view name) const;
    // Empty without states.
    std::string_view CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    // Null without states.
    const AnimationClip* CurrentClip() const;
    // Lengths of the clip played since the state was entered; it goes on rising past 1.
    float NormalizedTime() const;
    // Each state's, in the order of adding.
    std::vector<const AnimationClip*> Clips() const;

    void OnAnimate() override;
    void OnDisable() override;

private:
    struct Operation {
        std::string name;
        std::function<void(int)> call;
    };

    const State* Current() const;
    State* FindState(std::string_view name) const;
    State* FindPlayable(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    bool IsOpen(const Transition& transition) const;
    void FollowTransition();
    void Enter(State& state, float fadeSeconds, float normalizedTime = 0.0f);
    void Advance(float seconds);
    void Dispatch(const AnimationClip::Marker& marker);
    void Pose();

    // Null until the default state is entered.
    State* m_Current = nullptr;
    // Seconds into the present lap of the clip, and the laps before it.
    float m_Time = 0.0f;
    int m_Laps = 0;
    std::size_t m_NextMarker = 0;
    // Counts state changes, so that a step notices one made by a hook or an event.
    unsigned m_Entries = 0;
    float m_Speed = 1.0f;
    float m_FadeSeconds = 0.0f;
    float m_FadeElapsed = 0.0f;
    bool m_AtLastPose = false;
    Skeleton m_Skeleton;
    std::vector<Transition> m_Transitions;
    std::vector<Parameter> m_Parameters;
    std::vector<std::unique_ptr<State>> m_States;
    std::vector<Operation> m_Operations;
};

} // namespace plink
