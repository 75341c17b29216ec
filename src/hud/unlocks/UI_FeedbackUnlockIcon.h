#pragma once

#include "engine/input/Pointer.h"
#include "hud/unlocks/UnlockFeedbackData.h"

namespace plink {

class Image;

// One new item's icon: it appears, drifts for a moment and then flies to its button, where it vanishes. A tap sends it
// off at once. Its timing is the UnlockFeedbackManager's.
class UI_FeedbackUnlockIcon : public Component, public PointerListener {
public:
    // Starts afresh from that point of the screen, whatever it was doing.
    void Init(UnlockFeedbackData unlockFeedbackData, Vec2 startingPos);

    Handle<Image> m_DisplayIcon;
    // Pixels a second upward, and the most degrees a second either way.
    float m_FloatingSpeedBase = 10.0f;
    float m_RotationSpeedBase = 30.0f;

private:
    enum class Phase { Appear, Float, Fly };

    void OnFrame() override;
    void OnPointerClick(const PointerEvent& event) override;

    void Enter(Phase phase);
    void UpdateIconTransform();
    void UpdateFlight(float share);
    void Arrive();
    void DestroyUnlockFX();

    UnlockFeedbackData m_UnlockFeedbackData;
    Handle<SceneObject> m_InstantiatedUnlockFX;
    Phase m_Phase = Phase::Appear;
    float m_Timer = 0.0f;
    Vec3 m_StartPos{0.0f};
    float m_RandomizedRotationSpeed = 0.0f;
    float m_Angle = 0.0f;
};

} // namespace plink
