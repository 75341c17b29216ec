/*
 * Runs timed steps on a scene object from one clock. The building calls fix each step's start and
 * length through Append, OnAnimate moves the clock on, and RunTo applies the steps that have begun
 * and removes the component at the end. Finish takes the same path with the clock set to the full
 * length.
 */
#include "engine/animation/Tween.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace plink {
namespace {

// A step that reads its starting value when it first runs.
template <class Get, class Set>
auto FromPresent(Get get, Set set) {
    // The value is kept inside the closure, so a step picks up where the steps before it left the
    // object.
    return [get, set, from = std::optional<decltype(get())>()](float share) mutable {
        if (!from)
            from = get();
        set(*from, share);
    };
}

// A copy, since a tween's calls may add components.
std::vector<Tween*> TweensOn(const SceneObject& object) {
    std::vector<Tween*> tweens;
    for (const auto& component : object.Components())
        if (auto* tween = dynamic_cast<Tween*>(component.get()))
            tweens.push_back(tween);
    return tweens;
}

} // namespace

Tween& Tween::On(SceneObject& object) {
    return object.Add<Tween>();
}

void Tween::StopAll(SceneObject& object) {
    for (Tween* tween : TweensOn(object))
        tween->Stop();
}

void Tween::FinishAll(SceneObject& object) {
    for (Tween* tween : TweensOn(object))
        tween->Finish();
}

Tween& Tween::Move(Vec3 position, float seconds, Ease ease) {
    const auto set = [this, position](Vec3 from, float share) {
        Owner().SetLocalPosition(Blend(from, position, share));
    };
    return Append(seconds, ease, FromPresent([this] { return Owner().LocalPosition(); }, set));
}

Tween& Tween::MoveY(float height, float seconds, Ease ease) {
    const auto set = [this, height](float from, float share) {
        // Reads x and z afresh each time, so that something else may move them meanwhile.
        const Vec3 position = Owner().LocalPosition();
        Owner().SetLocalPosition({position.x, Blend(from, height, share), position.z});
    };
    return Append(seconds, ease, FromPresent([this] { return Owner().LocalPosition().y; }, set));
}

Tween& Tween::Turn(Quat rotation, float seconds, Ease ease) {
    const auto set = [this, rotation](Quat from, float share) {
        Owner().SetLocalRotation(Slerp(from, rotation, share));
    };
    return Append(seconds, ease, FromPresent([this] { return Owner().LocalRotation(); }, set));
}

Tween& Tween::Scale(Vec3 scale, float seconds, Ease ease) {
    const auto set = [this, scale](Vec3 from, float share) { Owner().SetLocalScale(Blend(from, scale, share)); };
    return Append(seconds, ease, FromPresent([this] { return Owner().LocalScale(); }, set));
}

Tween& Tween::Wait(float seconds) {
    return Append(seconds, Ease::Linear, [](float) {});
}

Tween& Tween::Call(Callback<> callback) {
    // Having no length, the step is done on its first run, so the callback is called once.
    return Append(0.0f, Ease::Linear, [callback = std::move(callback)](float) { callback(); });
}

Tween& Tween::Together() {
    // Without a step there is no start to share, and Append would read the back of an empty list.
    m_Together = !m_Steps.empty();
    return *this;
}

Tween& Tween::Append(float seconds, Ease ease, std::function<void(float share)> apply) {
    // Moves of 0.2 seconds joined by Together both start at 0; a wait of 1 second then starts at
    // 0.2 and a call at 1.2.
    const float start = std::exchange(m_Together, false) ? m_Steps.back().start : m_Length;
    m_Steps.push_back({start, std::max(seconds, 0.0f), ease, std::move(apply)});
    m_Length = std::max(m_Length, start + m_Steps.back().seconds);
    return *this;
}

void Tween::Stop() {
    DestroyComponent();
}

void Tween::Finish() {
    RunTo(m_Length);
}

void Tween::OnAnimate() {
    RunTo(m_Time + Time::Delta());
}

void Tween::RunTo(float time) {
    m_Time = time;
    for (Step& step : m_Steps) {
        // Starts never decrease along the list, so the first step still to come ends the loop. The
        // other test is repeated because a callback may have stopped the tween.
        if (IsDestroyRequested() || time < step.start)
            return;
        if (step.done)
            continue;
        // Set before the call, so that a callback which finishes this tween does not run its own
        // step again.
        step.done = time >= step.start + step.seconds;
        // A step that is not done has a length above zero, so the division holds.
        step.apply(step.done ? 1.0f : Eased(step.ease, (time - step.start) / step.seconds));
    }
    if (time >= m_Length)
        DestroyComponent();
}

} // namespace plink
