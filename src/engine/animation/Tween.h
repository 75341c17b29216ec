#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace plink {

// A sequence of eased changes that runs once on an object, step after step, and then removes itself. It stands still
// while the object is hidden. Moves, turns and scales are local and start from wherever their step finds the object.
//
//     Tween::On(building).MoveY(1.0f, 0.2f, Ease::OutQuart).Together().Scale(Vec3(2.0f), 0.2f).Wait(1.0f).Call(done);
class Tween : public Component {
public:
    static Tween& On(SceneObject& object);
    // Both act on every tween of that one object.
    static void StopAll(SceneObject& object);
    static void FinishAll(SceneObject& object);

    Tween& Move(Vec3 position, float seconds, Ease ease = Ease::OutQuad);
    Tween& MoveY(float height, float seconds, Ease ease = Ease::OutQuad);
    Tween& Turn(Quat rotation, float seconds, Ease ease = Ease::OutQuad);
    Tween& Scale(Vec3 scale, float seconds, Ease ease = Ease::OutQuad);
    // Any float, vector or colour, through its setter.
    template <class T>
    Tween& Drive(std::type_identity_t<Callback<T>> set, T from, T to, float seconds, Ease ease = Ease::OutQuad) {
        return Append(seconds, ease, [set = std::move(set), from, to](float share) { set(Blend(from, to, share)); });
    }
    Tween& Wait(float seconds);
    Tween& Call(Callback<> callback);
    // Makes the next step start with the one before it.
    Tween& Together();

    // Leaves everything as it is now.
    void Stop();
    // Runs all that remains at once, calls included.
    void Finish();

    void OnAnimate() override;

private:
    struct Step {
        float start;
        float seconds;
        Ease ease;
        std::function<void(float share)> apply;
        bool done = false;
    };

    Tween& Append(float seconds, Ease ease, std::function<void(float share)> apply);
    void RunTo(float time);

    std::vector<Step> m_Steps;
    float m_Length = 0.0f;
    float m_Time = 0.0f;
    bool m_Together = false;
};

} // namespace plink
