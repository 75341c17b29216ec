/*
 * Shows the countdown by switching one parent object on and off, and draws the bar, the number and
 * the vignette from what UpdateProgress is given. Its height is set anew at the start, when it is
 * shown and when the bottom panel closes. The camera's mode can hide it during a raid and bring it
 * back.
 */
#include "world/raids/UI_PirateTimer.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "hud/PlayerUIManager.h"
#include "hud/top_bar/UI_ProgressBar.h"
#include "player_data/account/UserAccountManager.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "world/raids/RareEventManager.h"

namespace plink {

namespace {

constexpr float kWarningSeconds = 10.0f;

} // namespace

void UI_PirateTimer::OnStart() {
    GlobalEvents::OnBottomPanelClosed.Add(this, &UI_PirateTimer::CheckForReposition);
    GlobalEvents::OnCameraModeChanged.Add(this, &UI_PirateTimer::HandleCameraModeChange);
    // The events tell of changes alone, so both handlers run once to take up the present state.
    CheckForReposition();
    HandleCameraModeChange();
}

void UI_PirateTimer::OnDestroy() {
    GlobalEvents::OnBottomPanelClosed.Remove(this, &UI_PirateTimer::CheckForReposition);
    GlobalEvents::OnCameraModeChanged.Remove(this, &UI_PirateTimer::HandleCameraModeChange);
}

void UI_PirateTimer::TurnOnUI() {
    if (!UserAccountManager::HasInstance())
        return;
    CheckForReposition();
    m_TimerParentGO->SetActive(true);
}

void UI_PirateTimer::TurnOffUI() {
    m_TimerParentGO->SetActive(false);
    EndPulse();
}

void UI_PirateTimer::UpdateProgress(float progressRatio, float timeLeft) {
    m_TimerBar->SetFillAmount(progressRatio);
    if (timeLeft < 0.0f)
        EndPulse();
    else if (timeLeft < kWarningSeconds)
        Pulse();
    // Rounded up, so 9.2 seconds show as 10, and 0 does not appear while time is left.
    const int seconds = int(std::ceil(timeLeft));
    // The text is set when the whole number changes, not on each frame.
    if (std::exchange(m_CachedSeconds, seconds) != seconds)
        m_TimerText->SetText(std::to_string(seconds));
}

void UI_PirateTimer::Pulse() {
    // The value climbs to 1 and falls back to 0, about two seconds for a pulse at a rate of 1. It
    // can pass either end by one frame's step, which is why the opacity is clamped.
    m_InterpolationValue += Time::Delta() * (m_FadingOut ? -m_PulseRate : m_PulseRate);
    m_FadingOut = m_FadingOut ? m_InterpolationValue > 0.0f : m_InterpolationValue >= 1.0f;
    m_Vignette->SetAlpha(Clamp01(m_InterpolationValue));
}

void UI_PirateTimer::EndPulse() {
    m_InterpolationValue = 0.0f;
    // Makes the next pulse begin by rising.
    m_FadingOut = false;
    m_Vignette->SetAlpha(0.0f);
}

void UI_PirateTimer::HandleCameraModeChange() {
    using enum PlinkCameraManager::CameraMode;
    if (!PlinkCameraManager::HasInstance())
        return;
    const PlinkCameraManager::CameraMode mode = PlinkCameraManager::Instance()->m_CameraMode;
    // Picture mode hides the timer even in a raid. The return to STATIC shows it if the raid is
    // still on, and other modes leave it as it is.
    if (mode == PICTURE)
        TurnOffUI();
    else if (mode == STATIC && RareEventManager::HasInstance() &&
             RareEventManager::Instance()->GetRareEventState() == RareEventState::RARE_EVENT_STARTED)
        TurnOnUI();
}

void UI_PirateTimer::CheckForReposition() {
    if (UserAccountManager::HasInstance())
        m_TimerTransform->SetAnchoredY(GetRelevantOffset());
}

float UI_PirateTimer::GetRelevantOffset() const {
    // Needs the account manager, for which CheckForReposition tests before it calls this.
    const bool hasBoosts = UserAccountManager::Instance()->GetHQLevel() >= UI_ProgressBar::kFirstBoostLevel;
    Logging::LogWarning(hasBoosts ? "[UI_PirateTimer][CheckForReposition] Repositioning to postboost position"
                                  : "[UI_PirateTimer][CheckForReposition] Repositioning to preboost position");
    // The aspect mode's value is the index. With the default heights, the first mode gives -455
    // before the boosts and -207 after.
    return (hasBoosts ? m_PostboostPosition : m_PreboostPosition)[int(PlayerUIManager::Instance()->m_AspectMode)];
}

} // namespace plink
