/*
 * Steps the state machine once per OnAnimate: enter the first state if there is none, take at most
 * one open transition, move the clock, pose the joints, then send out the events passed. Every
 * change of state goes through Enter, whether it comes from a transition, Play or CrossFade. Hooks
 * and events run in the middle of a step and may themselves change the state or hide the object.
 * Enter and OnDisable therefore raise m_Entries, and code that calls out compares it with the
 * value it saw before going on.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace plink {

// The bindings came from the skeleton, so they go when it is released. Clearing m_AtLastPose makes
// a clip that had already finished pose again, which Advance would otherwise skip.
void Animator::Rebind() {
    m_Skeleton.Release();
    for (const auto& state : m_States)
        state->m_Binding.reset();
    m_AtLastPose = false;
}

// Gives an index, or -1 for an unknown name. Conditions keep the index: parameters are only
// appended or replaced in place, so it stays valid where a pointer would not.
int Animator::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(m_Parameters, name, &Parameter::name);
    return found == m_Parameters.end() ? -1 : int(found - m_Parameters.begin());
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int index = FindParameter(name); index >= 0)
        m_Parameters[index].value = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int index = FindParameter(name);
    return index >= 0 ? m_Parameters[index].value : 0.0f;
}

bool Animator::HasParameter(std::string_view name) const {
    return FindParameter(name) >= 0;
}

void Animator::Play(std::string_view name, std::optional<float> normalizedTime) {
    // Given a time, even the current state is entered again, with its exit and enter hooks.
    if (State* state = FindPlayable(name); state && (state != m_Current || normalizedTime))
        Enter(*state, 0.0f, Clamp01(normalizedTime.value_or(0.0f)));
}

void Animator::CrossFade(std::string_view name, float seconds) {
    if (State* state = FindPlayable(name); state && state != m_Current)
        Enter(*state, seconds);
}

void Animator::SetSpeed(float factor) {
    m_Speed = std::max(factor, 0.0f);
}

Animator::State* Animator::FindState(std::string_view name) const {
    for (const auto& state : m_States)
        if (state->m_Name == name)
            return state.get();
    return nullptr;
}

Animator::State* Animator::FindPlayable(std::string_view name) const {
    if (State* state = FindState(name))
        return state;
    // Clip names count only after every state's own name has been tried.
    for (const auto& state : m_States)
        if (state->m_Clip->Name() == name)
            return state.get();
    Log::Warning(fmt::format("The animator of {} has no state \"{}\".", Owner().Path(), name));
    return nullptr;
}

bool Animator::HasState(std::string_view name) const {
    return FindState(name) != nullptr;
}

// Before the first step this names the state that OnAnimate is going to enter, so that queries
// already answer with the default.
const Animator::State* Animator::Current() const {
    return m_Current || m_States.empty() ? m_Current : m_States.front().get();
}

std::string_view Animator::CurrentStateName() const {
    return Current() ? std::string_view(Current()->m_Name) : std::string_view();
}

const AnimationClip* Animator::CurrentClip() const {
    return Current() ? Current()->m_Clip.get() : nullptr;
}

float Animator::NormalizedTime() const {
    if (!m_Current)
        return 0.0f;
    const float length = m_Current->m_Clip->Length();
    // With a 2 second loop, 3 laps done and 0.5 seconds into the next, this is 3.25. A clip
    // without length counts as played through, so a transition with AtEnd() can leave it at once.
    return length > 0.0f ? float(m_Laps) + m_Time / length : 1.0f;
}

std::vector<const AnimationClip*> Animator::Clips() const {
    std::vector<const AnimationClip*> clips;
    for (const auto& state : m_States)
        clips.push_back(state->m_Clip.get());
    return clips;
}

void Animator::OnAnimate() {
    if (!m_Current && !m_States.empty())
        Enter(*m_States.front(), 0.0f);
    if (m_Current)
        FollowTransition();
    // A hook may have hidden the object.
    if (m_Current)
        Advance(Time::Delta() * m_Speed);
}

void Animator::OnDisable() {
    // If the object is still active, only the component was disabled: state and time stay, to go
    // on from there.
    if (Owner().IsActive())
        return;
    m_Current = nullptr;
    // Tells an Enter or Advance still running further up the stack that its state is gone.
    ++m_Entries;
}

bool Animator::IsOpen(const Transition& transition) const {
    // A null m_From means any state. Without the trigger rule, a transition from any state whose
    // condition stays true would restart its target every frame and hold it at its beginning.
    if (transition.m_From ? transition.m_From != m_Current : transition.m_To == m_Current && !transition.m_HasTrigger)
        return false;
    const auto holds = [this](const Transition::Condition& condition) {
        const float value = m_Parameters[condition.parameter].value;
        if (condition.test == Transition::Test::Above)
            return value > condition.value;
        if (condition.test == Transition::Test::Below)
            return value < condition.value;
        // Serves triggers as well as equality, since a set trigger is 1. With no conditions,
        // all_of is true and the time alone decides.
        return value == condition.value;
    };
    return std::ranges::all_of(transition.m_Conditions, holds) && NormalizedTime() >= transition.m_NotBefore;
}

void Animator::FollowTransition() {
    for (const Transition& transition : m_Transitions) {
        if (!IsOpen(transition))
            continue;
        // Only the transition taken uses up its triggers; one whose other conditions fail leaves
        // them set. They are cleared before Enter, so a trigger that a hook sets again survives.
        for (const Transition::Condition& condition : transition.m_Conditions)
            if (condition.test == Transition::Test::Triggered)
                m_Parameters[condition.parameter].value = 0.0f;
        Enter(*transition.m_To, transition.m_FadeSeconds);
        // Leaving here also matters because a hook may have added a transition, which can move the
        // vector being walked.
        return;
    }
}

// All fields are set before any hook runs, so a hook sees the new state and may change it again.
void Animator::Enter(State& state, float fadeSeconds, float normalizedTime) {
    const State* left = std::exchange(m_Current, &state);
    const unsigned entry = ++m_Entries;
    const auto& markers = state.m_Clip->Markers();
    m_Time = normalizedTime * state.m_Clip->Length();
    m_Laps = 0;
    // The first marker at or after the starting time: with markers at 0.2, 0.5 and 0.8 and a start
    // at 0.5, the one at 0.5 still fires and the one at 0.2 is skipped.
    m_NextMarker = std::ranges::lower_bound(markers, m_Time, {}, &AnimationClip::Marker::time) - markers.begin();
    m_AtLastPose = false;
    m_FadeSeconds = fadeSeconds;
    m_FadeElapsed = 0.0f;
    m_Skeleton.BeginFade();

    if (left)
        left->m_OnExit.Raise(*this);
    // If an exit hook changed the state, this one has been left already and its enter hooks stay
    // silent.
    if (entry == m_Entries)
        state.m_OnEnter.Raise(*this);
}

void Animator::Advance(float seconds) {
    const AnimationClip& clip = *m_Current->m_Clip;
    const unsigned entry = m_Entries;
    m_FadeElapsed += seconds;
    // The state's own speed scales the clip but not the fade, which ran on above.
    m_Time += seconds * m_Current->m_Speed;
    // The time has still been added, so NormalizedTime goes on rising after the joints are left
    // alone.
    if (m_AtLastPose)
        return;

    // A step may span several laps: 2.3 seconds into a 1 second loop gives 2 laps ended and 0.3
    // left.
    int lapsEnded = clip.IsLooping() ? int(m_Time / clip.Length()) : 0;
    m_Time -= float(lapsEnded) * clip.Length();
    m_Laps += lapsEnded;
    Pose();

    // The events come after the pose, so that they find the joints where the clip has them.
    const auto& markers = clip.Markers();
    // Fires the rest of each ended lap, then the present lap up to m_Time. Going from 0.1 to 2.3
    // in a 1 second loop, a marker at 0.2 fires three times. The index moves on before Dispatch
    // runs, so an event that enters a state keeps the index Enter has set.
    while (entry == m_Entries && !IsDestroyRequested()) {
        if (m_NextMarker < markers.size() && (lapsEnded > 0 || markers[m_NextMarker].time <= m_Time))
            Dispatch(markers[m_NextMarker++]);
        else if (lapsEnded-- > 0)
            m_NextMarker = 0;
        else
            break;
    }
}

void Animator::Pose() {
    // Every state at once: a joint is at rest only before the first pose.
    if (!m_Current->m_Binding)
        for (const auto& state : m_States)
            if (!state->m_Binding)
                state->m_Binding = m_Skeleton.Bind(*state->m_Clip, Owner());

    const AnimationClip& clip = *m_Current->m_Clip;
    const float time = std::min(m_Time, clip.Length());
    // 0.05 seconds into a fade of 0.2 the weight is 0.25. A fade of 0 gives 1 without dividing.
    const float weight = m_FadeElapsed < m_FadeSeconds ? m_FadeElapsed / m_FadeSeconds : 1.0f;
    // Not final until the fade is over, or the joints would stay stuck in a partial blend.
    m_AtLastPose = !clip.IsLooping() && time == clip.Length() && weight == 1.0f;
    m_Skeleton.Apply(clip, *m_Current->m_Binding, time, weight);
    // Properties take no weight: they get the new clip's values from the first step, even during a
    // fade.
    clip.ApplyProperties(time);
}

// Every operation bound to the name is called, then every receiver on the object.
void Animator::Dispatch(const AnimationClip::Marker& marker) {
    for (const Operation& operation : m_Operations)
        if (operation.name == marker.operation)
            operation.call(marker.argument);
    // By index, since a receiver may add a component.
    for (std::size_t i = 0; i < Owner().Components().size(); ++i)
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(Owner().Components()[i].get()))
            receiver->OnAnimationEvent(marker.operation, marker.argument);
}

} // namespace plink
