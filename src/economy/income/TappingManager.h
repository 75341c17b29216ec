#pragma once

#include "engine/core/Math.h"
#include "foundation/Singleton.h"

#include <vector>

namespace plink {

class Animator;
class ParticleSystem;

// Turns touches on the island into Rudar: all the taps of a frame make one payment. It also keeps the tap meter, which
// the HQ's head and the troops follow, and drives the head's animation and the two coin effects.
class TappingManager : public Singleton<TappingManager> {
public:
    // Records one tap at a point on the screen.
    void Plink(Vec2 tapPoint);
    void SetBlockTaps(bool value) { m_BlockTaps = value; }

    // From 0 to one past the maximum.
    float GetTapMeter() const { return m_TapMeter; }
    bool IsTapMeterDecreasing() const { return m_TapMeterDecreasing; }

    // Each of the four may be absent.
    Handle<Animator> m_PlinkHead;           // has the bool "ACTIVE"
    Handle<Animator> m_TutorialHeadBounce;  // bounces on "LevelUp"
    Handle<ParticleSystem> m_TapRatePsys;   // emits with the speed of tapping
    Handle<ParticleSystem> m_CoinWaterfall; // emits with the meter

    float m_MaxTapMeter = 100.0f;
    // Taps a second at which the tap-rate particles start, are at their most, and stop.
    float m_MinTapRate = 5.0f;
    float m_MaxTapRate = 12.0f;
    float m_TapRateToKill = 0.5f;
    float m_TapRateDecay = 0.96f; // a frame
    float m_MaxParticles = 60.0f; // a second
    // Analytics sets it back to 0 with each report.
    int m_TapsPerSession = 0;

private:
    void OnEnable() override;
    void OnFrame() override { Tick(); }
    void OnDisable() override;

    void HandleDialogWindow(bool value) { m_BlockTaps = value; }
    void Tick();
    void ReadTouches();
    void PayTaps();
    void SetHeadActive(bool active);
    void UpdateTapMeter();
    void CountTapsPerSecond();
    void UpdateHead();
    void UpdateTapRateParticles();

    std::vector<Vec2> m_TapPositions;
    float m_TapMeter = 0.0f;
    float m_TapsPerSecond = 0.0f;
    float m_TapsPerSecondTimeElapsed = 0.0f;
    float m_TapHeadTimeElapsed = 0.0f;
    int m_TapsCounter = 0;
    bool m_TapHeadActive = false;
    bool m_TapRatePsysStarted = false;
    bool m_TapMeterDecreasing = false;
    bool m_BlockTaps = false;
};

} // namespace plink
