/*
 * Holds two components that animate an object's scale and opacity, and the functions that attach
 * them. Entrance starts again each time it is enabled and stops writing once it is done, while
 * Pulse writes the scale on every animation step. Both set the same local scale, so an object that
 * pops in should not pulse as well.
 */
#include "engine/ui/kit/Kit.h"

#include "engine/animation/Ease.h"
#include "engine/core/Time.h"

namespace plink::kit {

namespace {

constexpr float kEntranceSeconds = 0.2f;
constexpr float kEntranceOpacity = 0.2f;
constexpr float kPopScale = 0.8f;
constexpr double kPulseSeconds = 0.9;
constexpr float kPulseSwell = 0.08f;

// Fades its widget in whenever it is shown, and grows it from the given scale.
class Entrance : public Component {
public:
    explicit Entrance(std::optional<float> startScale, bool fades = true) : m_StartScale(startScale), m_Fades(fades) {}

private:
    // Applies the starting look at once, so the object does not appear at full size first.
    void OnEnable() override { Show(0.0f); }
    void OnAnimate() override {
        // A frame of 0.016 seconds adds 0.08, so an entrance takes about 13 frames.
        if (m_Progress < 1.0f)
            Show(m_Progress + Time::Delta() / kEntranceSeconds);
    }

    void Show(float progress) {
        m_Progress = progress;
        // OutBack runs slightly past its end, so the object grows a little beyond full size before
        // it settles.
        if (m_StartScale)
            Owner().SetLocalScale(glm::mix(*m_StartScale, 1.0f, Eased(Ease::OutBack, progress)));
        if (Widget* widget = Owner().GetWidget(); widget && m_Fades)
            widget->SetOpacity(Lerp(kEntranceOpacity, 1.0f, Eased(Ease::OutQuart, progress)));
    }

    std::optional<float> m_StartScale;
    bool m_Fades;
    float m_Progress = 1.0f;
};

class Pulse : public Component {
    void OnAnimate() override {
        // The remainder is taken in double before narrowing, so the motion stays smooth after a
        // long run. A phase of 0.25 gives a scale of 1.08, and 0.75 gives 0.92.
        const float phase = float(std::fmod(Time::SinceStart() / kPulseSeconds, 1.0));
        Owner().SetLocalScale(1.0f + kPulseSwell * std::sin(2.0f * kPi * phase));
    }
};

} // namespace

void AddPopIn(SceneObject& object) {
    object.Add<Entrance>(kPopScale);
}

void AddGrowIn(SceneObject& object) {
    object.Add<Entrance>(kPopScale, false);
}

void AddFadeIn(SceneObject& object) {
    // Without a start scale the object's own scale is left alone.
    object.Add<Entrance>(std::nullopt);
}

void AddPulse(SceneObject& object) {
    object.Add<Pulse>();
}

} // namespace plink::kit
