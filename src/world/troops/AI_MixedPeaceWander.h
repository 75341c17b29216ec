#pragma once

#include "world/troops/Flyer.h"
#include "world/troops/PeaceWander.h"
#include "world/troops/RoadWalker.h"

namespace plink {

enum class WanderMode { GROUND, FLYING, TAKINGOFF, LANDING };

// A troop that walks the roads for a minute or two, rises straight up, wanders through the air for as long, and comes
// down on a road again. It takes no taps.
class AI_MixedPeaceWander : public PeaceWander, public RoadWalker, public Flyer {
public:
    AI_MixedPeaceWander() : RoadWalker(static_cast<PeaceWander&>(*this)), Flyer(static_cast<PeaceWander&>(*this)) {}

    // It always begins on the ground; without startGround, only for a few seconds.
    void Initialize(bool startGround);
    WanderMode GetWanderMode() const { return m_WanderState; }
    // Each does nothing unless the troop is walking, or flying, and neither begins a new period. Some roads lie below
    // the HQ's head: it neither takes off from nor lands on those.
    void StartTakeOff();
    void StartLanding();

    // In the air, in units a second.
    float m_MaxSpeed = 10.0f;
    // In units and seconds.
    float m_LiftOffHeight = 2.5f, m_LiftOffDuration = 5.0f, m_TakeoffDelay = 1.0f;
    float m_LandingHeight = 2.5f, m_LandingDuration = 5.0f;
    float m_MinWanderDuration = 60.0f, m_MaxWanderDuration = 120.0f;

private:
    void OnFrame() override;
    void ShowWalking(bool walking) override { Animate("IDLE", !walking); }

    void UpdatePeriod();
    void UpdateTakeOff();
    void UpdateFlight();
    void UpdateLanding();
    void Enter(WanderMode mode);
    Vec3 LandingPoint() const;
    float DrawWanderDuration() const;

    WanderMode m_WanderState = WanderMode::GROUND;
    // Seconds left on the ground or in the air.
    float m_WanderTimer = 0.0f;
    // Seconds into the rise or the descent.
    float m_Timer = 0.0f;
    // Where the take-off began.
    Vec3 m_CachedPos{0.0f};
    Handle<TileDataRuntime> m_LandingSpot;
    bool m_IsAboveLandingSpot = false;
};

} // namespace plink
