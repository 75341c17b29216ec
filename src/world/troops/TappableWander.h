#pragma once

#include "engine/input/Pointer.h"
#include "world/troops/PeaceWander.h"

namespace plink {

// The base of the ground and air troops' behaviours: what happens when the player taps one. The camera comes to view it
// and leaves a little after it moves on, and ten taps in a row make it grow for a while.
class TappableWander : public PeaceWander, public PointerListener {
public:
    bool IsBeingViewed() const { return m_BeingViewed; }

    void OnPointerDown(const PointerEvent& event) override;
    // Whether a tap would stop it and bring the camera now.
    bool TakesPresses() const override { return TakesTaps(); }

    // Seconds for which the camera stays with a moving troop; longer once the player has turned it.
    float m_InteractZoomDuration = 2.0f, m_ExtendedZoomDuration = 4.0f;
    // Seconds for which a tapped troop stands still.
    float m_InteractIdleDuration = 5.0f;
    // Seconds from the last tap until it shrinks back.
    float m_EnlargeDuration = 30.0f;

protected:
    void OnStart() override;
    void OnFixedStep() override;
    void OnDestroy() override;

    // One fixed step of moving.
    virtual void Move() = 0;
    // Stops for a tap. The first tap is the one that brings the camera.
    virtual void StopForTap(bool isFirstTap) = 0;
    // Whether it turns to face the camera that comes to view it.
    virtual bool FacesViewer() const { return true; }

private:
    bool TakesTaps() const;
    bool IsEnlarged() const;
    void StartViewing(bool rotateTroop);
    void PlayInteractSound() const;
    void Grow(int tapCount);
    void UpdateViewing();
    void UpdateShrinking();
    void HandleCameraReset();
    void HandleCameraModeChange();

    bool m_IsGroundUnit = false;
    float m_DefaultInteractZoomValue = 0.1f;
    bool m_BeingViewed = false;
    bool m_Interacted = false;
    float m_InteractTimer = 0.0f;

    bool m_CanSupersize = false;
    Vec3 m_DefaultSize{1.0f};
    float m_MaxSize = 700.0f;
    float m_EnlargeTimer = 0.0f;
};

} // namespace plink
