/*
 * Builds what the Animator later runs: states, transitions with their conditions, parameters and
 * operations. States have to be added before the transitions that name them, while a condition
 * declares its own parameter if need be. Transitions refer to states by pointer and to parameters
 * by index, so both must keep their place as more are added. The setters return their object so
 * that calls can be chained.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace plink {

Animator::State& Animator::State::Speed(float factor) {
    // Time never runs backwards, which the marker index in Advance relies on, as it only moves
    // forward within a lap. At 0 the clip stands still while a fade goes on.
    m_Speed = std::max(factor, 0.0f);
    return *this;
}

Animator::State& Animator::State::OnEnter(Callback<Animator&> hook) {
    m_OnEnter.Add(std::move(hook));
    return *this;
}

Animator::State& Animator::State::OnExit(Callback<Animator&> hook) {
    m_OnExit.Add(std::move(hook));
    return *this;
}

Animator::Transition& Animator::Transition::OnTrigger(std::string_view name) {
    // Lets IsOpen re-enter the current state from any state.
    m_HasTrigger = true;
    return Require(name, ParameterType::Trigger, Test::Triggered, 1.0f);
}

Animator::Transition& Animator::Transition::If(std::string_view name, bool value) {
    // An undeclared parameter starts at 0, so a condition for false holds from the start.
    return Require(name, ParameterType::Bool, Test::Equals, value ? 1.0f : 0.0f);
}

Animator::Transition& Animator::Transition::IfEquals(std::string_view name, int value) {
    // Compared exactly as floats, which hold whole numbers without loss up to 16,777,216.
    return Require(name, ParameterType::Int, Test::Equals, float(value));
}

Animator::Transition& Animator::Transition::IfAbove(std::string_view name, float value) {
    return Require(name, ParameterType::Float, Test::Above, value);
}

Animator::Transition& Animator::Transition::IfBelow(std::string_view name, float value) {
    return Require(name, ParameterType::Float, Test::Below, value);
}

Animator::Transition& Animator::Transition::AtEnd(float normalizedTime) {
    // Measured against NormalizedTime, which counts laps: 2.5 on a looping clip waits for two and
    // a half.
    m_NotBefore = normalizedTime;
    return *this;
}

Animator::Transition& Animator::Transition::Fade(float seconds) {
    m_FadeSeconds = seconds;
    return *this;
}

Animator::Transition& Animator::Transition::Require(std::string_view name, ParameterType type, Test test, float value) {
    // A parameter declared earlier keeps its type and value, so a starting value set beforehand is
    // not lost.
    if (!m_Animator->HasParameter(name))
        m_Animator->Declare(name, type);
    m_Conditions.push_back({m_Animator->FindParameter(name), test, value});
    return *this;
}

Animator::State& Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
    // Each state has its own allocation, so references, m_Current and the pointers in transitions
    // hold when the vector grows.
    State& state = *m_States.emplace_back(std::make_unique<State>());
    state.m_Name = std::move(name);
    state.m_Clip = std::move(clip);
    return state;
}

Animator::State& Animator::AddState(std::string name, AnimationClip clip) {
    return AddState(std::move(name), std::make_shared<const AnimationClip>(std::move(clip)));
}

Animator::State& Animator::AddState(AnimationClip clip) {
    // Copied out first: in a single call, the clip could be moved from before its name was read.
    std::string name = clip.Name();
    return AddState(std::move(name), std::move(clip));
}

Animator::State& Animator::AddState(std::string name) {
    // A clip of length 0 with no tracks; NormalizedTime is 1 as soon as it is entered.
    return AddState(AnimationClip(std::move(name), 0.0f));
}

Animator::Transition& Animator::AddTransition(std::string_view from, std::string_view to) {
    Transition& transition = m_Transitions.emplace_back();
    transition.m_Animator = this;
    // Looks at state names only, not at clip names as Play does. kAnyState normally finds nothing,
    // and the null then means any state.
    transition.m_From = FindState(from);
    transition.m_To = FindState(to);
    if (!transition.m_To || (!transition.m_From && from != kAnyState))
        Log::Fatal(
            fmt::format("The transition from \"{}\" to \"{}\" names a state that has not been added.", from, to));
    return transition;
}

void Animator::Declare(std::string_view name, ParameterType type, float value) {
    Parameter parameter{std::string(name), type, value};
    // Replacing in place keeps the indices held by conditions valid, but resets the value.
    if (const int index = FindParameter(name); index >= 0)
        m_Parameters[index] = std::move(parameter);
    else
        m_Parameters.push_back(std::move(parameter));
}

void Animator::On(std::string operation, Callback<> call) {
    // Wrapped to drop the marker's argument. A name bound twice keeps both calls.
    m_Operations.push_back({std::move(operation), [call = std::move(call)](int) { call(); }});
}

void Animator::OnWithArgument(std::string operation, Callback<int> call) {
    m_Operations.push_back({std::move(operation), std::move(call)});
}

} // namespace plink
