/*
 * Runs the HQ upgrade bar: its fill and texts follow the Rudar balance, and its place follows the
 * player's progress. It is hidden in two independent ways. OnFrame fades the opacity by a
 * countdown that RefreshBarTimer restarts, while TurnOnUI and TurnOffUI switch the whole bar for
 * camera modes, raids and visibility events. An upgrade through the bar is accepted only while the
 * countdown keeps it shown.
 */
#include "hud/top_bar/UI_ProgressBar.h"

#include "economy/hq/HQ_RuntimeData.h"
#include "engine/core/Time.h"
#include "foundation/GlobalEvents.h"
#include "hud/Neighbours.h"
#include "hud/PlayerUIManager.h"
#include "hud/widgets/UI_Button.h"
#include "world/raids/RareEventManager.h"

namespace plink {

using namespace hud;

namespace {

bool IsRaidRunning() {
    return RareEventManager::HasInstance() &&
           RareEventManager::Instance()->GetRareEventState() == RareEventState::RARE_EVENT_STARTED;
}

} // namespace

void UI_ProgressBar::OnStart() {
    GlobalEvents::OnBottomPanelClosed.Add(this, &UI_ProgressBar::CheckForReposition);
    GlobalEvents::OnPrestigeCutsceneEnd.Add(this, &UI_ProgressBar::CheckForReposition);
    GlobalEvents::OnRudarChanged.Add(this, &UI_ProgressBar::HandleBarProgress);
    GlobalEvents::OnCameraModeChanged.Add(this, &UI_ProgressBar::HandleCameraModeChange);
    GlobalEvents::OnUpdateProgressBarVisibilityEvent.Add(this, &UI_ProgressBar::HandleUIVisibility);
    GlobalEvents::OnDialogueComplete.Add(this, &UI_ProgressBar::HandleTutorialProgressBar);
    // The events report changes only, so the starting opacity, position and button state are set
    // here.
    SetColorAlpha();
    CheckForReposition();
    Show(m_UpgradeButton, PlayerPreference::IsTutorialFinished());
}

void UI_ProgressBar::OnDestroy() {
    GlobalEvents::OnBottomPanelClosed.RemoveAll(this);
    GlobalEvents::OnPrestigeCutsceneEnd.RemoveAll(this);
    GlobalEvents::OnRudarChanged.RemoveAll(this);
    GlobalEvents::OnCameraModeChanged.RemoveAll(this);
    GlobalEvents::OnUpdateProgressBarVisibilityEvent.RemoveAll(this);
    GlobalEvents::OnDialogueComplete.RemoveAll(this);
}

void UI_ProgressBar::OnFrame() {
    // Forcing the fade-out empties the countdown at once; otherwise it runs down and stops at
    // zero.
    m_TimerTillFadeout = m_ForceFadeOut ? 0.0f : std::max(m_TimerTillFadeout - Time::Delta(), 0.0f);
    m_ShowBar = m_TimerTillFadeout > 0.0f;

    // The speed is opacity per second: at a speed of 2, a frame of 0.1 seconds takes 0.5 to 0.7
    // while the bar is shown and to 0.3 while it fades.
    const float alpha = Clamp01(m_ColorAlpha + Time::Delta() * (m_ShowBar ? m_FadeSpeed : -m_FadeSpeed));
    // The exchange stores the new opacity and yields the old one. They are equal once the clamp
    // holds the value at 0 or 1, and the widget is then left alone.
    if (std::exchange(m_ColorAlpha, alpha) == alpha)
        return;
    SetColorAlpha();
    if (m_ShowBar)
        CheckForReposition();
}

void UI_ProgressBar::RefreshBarTimer() {
    if (m_ForceFadeOut)
        return;
    m_ShowBar = true;
    m_TimerTillFadeout = m_DefaultFadeOutTime;
}

void UI_ProgressBar::SetColorAlpha() {
    m_ProgressBarParentTransform->SetOpacity(m_ColorAlpha);
    // A faded bar is still active, so it has to be told to let touches through. The exact
    // comparison works because the clamp ends on 0 itself.
    m_ProgressBarParentTransform->SetIgnoresTouches(m_ColorAlpha == 0.0f);
}

void UI_ProgressBar::HandleBarProgress() {
    // Rudar can change before the HQ data or the player is ready, and there is no price to show
    // then.
    if (!m_HQRuntimeDataRef || !IsPlayerReady())
        return;
    const int level = Account().GetHQLevel();
    const PlinkNumber price = m_HQRuntimeDataRef->GetUpgradeCost(level, 1);
    const PlinkNumber rudar = Account().GetRudar();
    const float progress = rudar.GetProgressRatio(price);
    m_HQLevelText->SetText(level);
    SetProgress(progress);
    m_ProgressText->SetText(rudar.GetBigNumberFormat() + "/" + price.GetBigNumberFormat());

    // A ratio below 1, such as 0.4, means the price is not reached yet and darkens the button.
    const Color tint = progress < 1.0f ? Settings().m_DarkenedButtonColor : Settings().m_OriginalButtonColor;
    m_UpgradeButton->backingImage->SetColor(tint);
    m_UpgradeButton->iconImage->SetColor(tint);
}

void UI_ProgressBar::SetProgress(float progress) {
    m_ProgressBarFront->SetFillAmount(progress);
}

void UI_ProgressBar::HandleBarInteraction() {
    // The countdown ends before the fade does, so a bar that is still partly visible can be
    // touched but no longer buys anything.
    if (m_ForceFadeOut || !m_ShowBar)
        return;
    // Restarting the countdown keeps the bar up for the next tap. The redraw comes after the
    // upgrade, which can change level, price and balance.
    RefreshBarTimer();
    m_HQRuntimeDataRef->UpgradeHQ(false);
    HandleBarProgress();
}

bool UI_ProgressBar::CanAffordNextUpgrade() const {
    return m_HQRuntimeDataRef->CanAffordNextUpgrade(false);
}

void UI_ProgressBar::CheckForReposition() {
    // The offset can depend on the account's HQ level, so without an account manager the bar stays
    // where it is.
    if (UserAccountManager::HasInstance())
        m_ProgressBarParentTransform->SetAnchoredY(GetRelevantOffset());
}

float UI_ProgressBar::GetRelevantOffset() const {
    // The tutorial is tested first, so its position wins whatever the HQ level is.
    const Offsets& offsets = PlayerPreference::GetTutorialStarted() == 0  ? m_Tutorial0Position
                             : Account().GetHQLevel() >= kFirstBoostLevel ? m_PostboostPosition
                                                                          : m_PreboostPosition;
    // The aspect mode is used as an index, so the offsets must follow the order of its values.
    return offsets[static_cast<std::size_t>(PlayerUIManager::Instance()->m_AspectMode)];
}

void UI_ProgressBar::HandleCameraModeChange() {
    // A raid outranks the camera: even STATIC hides the bar while one runs. Modes not named here
    // leave it unchanged.
    if (IsRaidRunning() || CurrentCameraMode() == CameraMode::PICTURE)
        TurnOffUI();
    else if (CurrentCameraMode() == CameraMode::STATIC)
        TurnOnUI();
}

void UI_ProgressBar::HandleUIVisibility(bool isVisible) {
    // Only a change of the requested state acts. A repeated true does not bring back a bar that
    // the camera handler has hidden since.
    if (std::exchange(m_LastVisibility, isVisible) == isVisible)
        return;
    if (isVisible)
        TurnOnUI();
    else
        TurnOffUI();
}

void UI_ProgressBar::HandleTutorialProgressBar(int /*dialogueType*/) {
    if (PlayerPreference::IsTutorialFinished())
        TurnOnButton();
}

void UI_ProgressBar::TurnOnUI() {
    // Showing is refused until the tutorial is finished, while hiding has no such condition.
    if (!UserAccountManager::HasInstance() || !PlayerPreference::IsTutorialFinished())
        return;
    // The bar is placed before it is shown, as its offset may have changed while it was hidden.
    CheckForReposition();
    Show(m_ProgressBarParentTransform, true);
}

void UI_ProgressBar::TurnOffUI() {
    Show(m_ProgressBarParentTransform, false);
}

void UI_ProgressBar::TurnOnButton() {
    Show(m_UpgradeButton, true);
}

void UI_ProgressBar::TurnOffButton() {
    Show(m_UpgradeButton, false);
}

} // namespace plink
