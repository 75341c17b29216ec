/*
 * Switches the top bar between its normal look, edit mode and picture mode, and moves the camera
 * along with it. Clicks and global events both end in SetLook, which decides what shows, and both
 * modes are left through LeaveMode. Buying a troop takes the same path as a click on picture mode,
 * sound included, while a rewarded troop switches silently.
 */
#include "hud/top_bar/UI_TopBar.h"

#include "foundation/GlobalEvents.h"
#include "hud/Neighbours.h"
#include "hud/PlayerUIManager.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/widgets/UI_Button.h"

namespace plink {

using namespace hud;

namespace {

// Entering a mode has just opened the menu out of sight; leaving it must not be seen to close it.
void SkipNextMenuSlide() {
    UI_BottomSlidingPanel& menu = *UI_BottomSlidingPanel::Instance();
    if (menu.m_IsPanelOpen)
        menu.UpdateDisablePanelAnimation(true);
}

} // namespace

// Each event added here needs its RemoveAll in OnDisable, or a disabled bar would still answer it.
void UI_TopBar::OnEnable() {
    GlobalEvents::OnBuyTroop.Add(this, &UI_TopBar::OnClickCameraMode);
    GlobalEvents::OnGetTroopAsReward.Add(this, &UI_TopBar::OnAutoCameraMode);
    GlobalEvents::OnGetTroopAsRewardEnd.Add(this, &UI_TopBar::OnAutoBack);
    GlobalEvents::OnModifyBuildings.Add(this, &UI_TopBar::SetupUIForEditMode);
    GlobalEvents::OnConfirmBuildingComplete.Add(this, &UI_TopBar::OnConfirmBuildingComplete);
}

void UI_TopBar::OnDisable() {
    GlobalEvents::OnBuyTroop.RemoveAll(this);
    GlobalEvents::OnGetTroopAsReward.RemoveAll(this);
    GlobalEvents::OnGetTroopAsRewardEnd.RemoveAll(this);
    GlobalEvents::OnModifyBuildings.RemoveAll(this);
    GlobalEvents::OnConfirmBuildingComplete.RemoveAll(this);
}

void UI_TopBar::SetName(const std::string& newName) {
    m_PlayerName->SetText(newName);
}

void UI_TopBar::UpdateTopBarVisibility(bool isVisible) {
    Show(m_TopBarBackground, isVisible);
    Show(m_BackButton, isVisible);
    Show(m_ResetCameraButton, isVisible);
}

void UI_TopBar::SetLook(Look look) {
    const bool normal = look == Look::Normal;
    for (const auto& button :
         {m_AchievementsButton, m_CalendarButton, m_MailButton, m_InventoryButton, m_SettingsButton})
        Show(button, normal);
    Show(m_PlayerNameBacking, normal);
    Show(m_BonusBar, normal);
    PlayerUIManager::Instance()->UpdateShareScreenshotCanvasVisibility(look == Look::PictureMode);
    Show(m_TopBarBackground, true);
    Show(m_BackButton, !normal);
    // Entering a mode leaves this button as it stands; the return to normal turns it on, which
    // also undoes a hide by UpdateTopBarVisibility.
    if (normal)
        Show(m_ResetCameraButton, true);
}

void UI_TopBar::SetupUIForEditMode() {
    SetLook(Look::EditMode);
}

void UI_TopBar::OnClickEditMode() {
    SetupUIForEditMode();
    GlobalEvents::SendEnterEditMode();
    IslandCamera().ResetCameraAnchor();
    IslandCamera().ResetCameraAngle();
    IslandCamera().SetCameraMode(CameraMode::EDIT);
    // Has to follow the mode change, since it acts only if the menu is open by then.
    SkipNextMenuSlide();
    PlayCue(&SoundMusicManager::PlayUIClick);
}

void UI_TopBar::OnClickCameraMode() {
    // Sent on this path alone: OnAutoCameraMode, when called for a reward, sends no enter event
    // itself.
    GlobalEvents::SendEnterCameraMode();
    OnAutoCameraMode();
    SkipNextMenuSlide();
    PlayCue(&SoundMusicManager::PlayUIClick);
}

void UI_TopBar::OnAutoCameraMode() {
    SetLook(Look::PictureMode);
    IslandCamera().SetCameraMode(CameraMode::PICTURE);
}

void UI_TopBar::OnBackButtonPressed() {
    PlayCue(&SoundMusicManager::PlayUIBack);
    // With the setting on, one press leaves the mode even while the camera follows a target.
    // Otherwise such a press only ends the following, and a later one leaves the mode.
    if (Settings().m_CameraModeBackButtonExitsImmediatelyAlways)
        LeaveMode();
    else
        OnAutoBack();
}

void UI_TopBar::OnAutoBack() {
    if (CurrentCameraMode() == CameraMode::FOLLOW)
        IslandCamera().UnfollowTarget();
    else
        LeaveMode();
}

void UI_TopBar::LeaveMode() {
    SetLook(Look::Normal);
    IslandCamera().ResetCamera();
    IslandCamera().ResetInput();
    // Goes out after picture mode too, as both modes are left through here.
    GlobalEvents::SendExitEditMode();
}

void UI_TopBar::OnConfirmBuildingComplete() {
    // Counts as a press of the back button, so it plays that sound and obeys that button's setting
    // as well.
    if (Settings().m_EditModeConfirmBuildingButtonExits)
        OnBackButtonPressed();
}

void UI_TopBar::OnResetCameraButtonPressed() {
    PlayCue(&SoundMusicManager::PlayUICameraReset);
    IslandCamera().ResetCameraAnchor();
    IslandCamera().ResetCameraAngle();
}

} // namespace plink
