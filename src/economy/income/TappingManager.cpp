/*
 * Collects the taps of a frame and pays them together. Tick reads the touches, Plink records each
 * accepted one in m_TapPositions, and PayTaps turns the list into one payment with its sound,
 * effects and counters, then empties it. The same taps feed the meter, the head's timer and the
 * count per second, which the later steps of Tick let fade and pass on to the animation and the
 * particles.
 */
#include "economy/income/TappingManager.h"

#include "economy/Neighbours.h"
#include "economy/income/RudarGenerationManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/GlobalEvents.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/UI_Panel.h"
#include "hud/top_bar/UI_ProgressBar.h"
#include "player_data/preferences/PlayerPreference.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "presentation/effects/VaziFXPoolManager.h"
#include "presentation/sound/SoundInterface.h"
#include "presentation/tutorial/TutorialManager.h"
#include "services/analytics/Halyard_AnalyticsInterface.h"

namespace plink {

using namespace economy;

namespace {

using CameraMode = PlinkCameraManager::CameraMode;

// Counted from the last tap, as Plink resets the timer.
constexpr float kHeadActiveSeconds = 0.5f;
// At this rate a meter of 100 is empty after one second.
constexpr float kMeterDropPerSecond = 100.0f;

// Without a camera manager the mode counts as STATIC, so taps are still accepted.
CameraMode CurrentCameraMode() {
    return PlinkCameraManager::HasInstance() ? PlinkCameraManager::Instance()->m_CameraMode : CameraMode::STATIC;
}

// A touch that a widget took, be it a button, a bubble or a layer that covers the island, is the widget's alone. The
// HUD's areas that take no touches count as the HUD's too, but before the tutorial the HUD is not shown, so they count
// as the island.
bool IsTappable(Vec2 position) {
    return !PlayerUIManager::HasInstance() || PlayerUIManager::Instance()->IsPositionTappable(position) ||
           PlayerPreference::GetTutorialStarted() == 0;
}

void SetEmissionRate(const Handle<ParticleSystem>& particles, float perSecond) {
    if (particles)
        particles->m_Settings.rate = perSecond;
}

} // namespace

void TappingManager::OnEnable() {
    RegisterInstance();
    GlobalEvents::OnDialogPlaying.Add(this, &TappingManager::HandleDialogWindow);
}

void TappingManager::OnDisable() {
    GlobalEvents::OnDialogPlaying.RemoveAll(this);
}

// The order matters: touches are read before the payment so that they pay in their own frame. A
// call to Plink from elsewhere after this waits in m_TapPositions for the next Tick.
void TappingManager::Tick() {
    if (!IsPlayerReady())
        return;
    ReadTouches();
    if (!m_TapPositions.empty())
        PayTaps();
    UpdateTapMeter();
    CountTapsPerSecond();
    UpdateHead();
    UpdateTapRateParticles();
}

void TappingManager::ReadTouches() {
    if (CurrentCameraMode() != CameraMode::STATIC || UI_Panel::CoversIsland())
        return;
    for (const Touch& touch : Input::Touches()) {
        // Only the start of a touch counts, so a held finger pays once, while two fingers landing
        // together pay twice.
        if (touch.phase == TouchPhase::Began && !Pointer::WasTaken(touch) && IsTappable(touch.position))
            Plink(touch.position);
    }
}

void TappingManager::Plink(Vec2 tapPoint) {
    // Checked here as well as in ReadTouches, because Plink is public and can be called without
    // passing through it.
    if (m_BlockTaps || CurrentCameraMode() == CameraMode::PICTURE)
        return;
    ++m_TapsCounter;
    ++m_TapsPerSession;
    // The test comes before the increment, so a full meter of 100 still rises to 101 and then
    // stops.
    if (m_TapMeter <= m_MaxTapMeter) {
        m_TapMeter += 1.0f;
        m_TapMeterDecreasing = false;
    }
    m_TapHeadTimeElapsed = 0.0f;
    GlobalEvents::SendAchievementProgressEvent("PLK_MANUAL", 1);
    GlobalEvents::SendDailyAchievementProgressEvent("DAILYQUEST_001");
    Halyard_AnalyticsInterface::TapPosition(tapPoint.x, tapPoint.y);
    m_TapPositions.push_back(tapPoint);
}

void TappingManager::PayTaps() {
    const int taps = static_cast<int>(m_TapPositions.size());
    RudarGenerationManager& income = *RudarGenerationManager::Instance();
    // Three taps at a rate of 20 make one payment of 60, with one floating text.
    income.IncrementRudar(income.GetFinalActiveRate() * static_cast<float>(taps), true);

    SoundInterface::Forward(&SoundMusicManager::PlayUICoinCollect);
    if (VaziFXPoolManager::HasInstance()) {
        for (const Vec2& position : m_TapPositions)
            VaziFXPoolManager::Instance()->SpawnFromPool(position);
    }
    SetHeadActive(true);
    if (m_TutorialHeadBounce && TutorialManager::HasInstance() &&
        TutorialManager::Instance()->m_CurrentState == TutorialQuestEnum::PHASE1_QUEST0START)
        m_TutorialHeadBounce->SetBool("LevelUp", true);

    PlayerPreference::SetTotalTapCount(PlayerPreference::GetTotalTapCount() + taps);
    PlayerPreference::SetTapsToday(PlayerPreference::GetTapsToday() + taps);
    // Emptied only after the effects have used the positions; a list left filled would be paid
    // again in the next frame.
    m_TapPositions.clear();
    if (UI_ProgressBar::HasInstance())
        UI_ProgressBar::Instance()->RefreshBarTimer();
}

void TappingManager::SetHeadActive(bool active) {
    m_TapHeadActive = active;
    if (m_PlinkHead)
        m_PlinkHead->SetBool("ACTIVE", active);
}

void TappingManager::UpdateTapMeter() {
    if (!m_TapHeadActive) {
        // The meter falls only while the head is idle: a frame of 0.02 seconds takes off 2, and
        // never below 0.
        m_TapMeter = std::max(m_TapMeter - kMeterDropPerSecond * Time::Delta(), 0.0f);
        m_TapMeterDecreasing = m_TapMeter > 0.0f;
    }
    SetEmissionRate(m_CoinWaterfall, m_TapMeter);
}

void TappingManager::CountTapsPerSecond() {
    m_TapsPerSecondTimeElapsed += Time::Delta();
    if (m_TapsPerSecondTimeElapsed < 1.0f)
        return;
    // A new count replaces the old figure only when it is higher, so slower tapping does not cut
    // short the fade in UpdateTapRateParticles.
    m_TapsPerSecond = std::max(m_TapsPerSecond, static_cast<float>(m_TapsCounter));
    m_TapsCounter = 0;
    m_TapsPerSecondTimeElapsed = 0.0f;
}

void TappingManager::UpdateHead() {
    if (!m_TapHeadActive)
        return;
    m_TapHeadTimeElapsed += Time::Delta();
    if (m_TapHeadTimeElapsed >= kHeadActiveSeconds)
        SetHeadActive(false);
}

void TappingManager::UpdateTapRateParticles() {
    // Starting and stopping have separate limits, which keeps the effect from flickering: by
    // default it starts above 5 and runs until the figure has decayed below 0.5.
    m_TapRatePsysStarted |= m_TapsPerSecond > m_MinTapRate;
    if (!m_TapRatePsysStarted)
        return;
    // With the defaults, 6 taps a second give half of the 60 particles, and the figure then decays
    // to 5.76 for the next frame.
    const float rate = Lerp(0.0f, m_MaxParticles, m_TapsPerSecond / m_MaxTapRate);
    m_TapsPerSecond *= m_TapRateDecay;
    m_TapRatePsysStarted = m_TapsPerSecond >= m_TapRateToKill;
    // The rate is set to 0 in the frame that stops the effect, since later frames return early and
    // would leave the last rate running.
    SetEmissionRate(m_TapRatePsys, m_TapRatePsysStarted ? rate : 0.0f);
}

} // namespace plink
