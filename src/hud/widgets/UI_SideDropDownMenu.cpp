/*
 * Plays the tool bar's enter or exit animation when its arrow is clicked, and shows the bar again
 * after a building is confirmed.
 */
#include "hud/widgets/UI_SideDropDownMenu.h"

#include "engine/animation/Animator.h"
#include "foundation/Logging.h"
#include "hud/Neighbours.h"

namespace plink {

using namespace hud;

void UI_SideDropDownMenu::OnClickPanelArrow() {
    PlayCue(&SoundMusicManager::PlayUISlideSmall);
    // Logged before the flip, so TRUE means that the panel was open and now closes.
    Logging::Log(m_IsPanelOpen ? "UI_TOPBAR ONCLICKPANELARROW TRUE" : "UI_TOPBAR ONCLICKPANELARROW FALSE");
    m_IsPanelOpen = !m_IsPanelOpen;
    m_ToolsBar->Get<Animator>()->Play(m_IsPanelOpen ? "UI_ToolBar_Enter" : "UI_ToolBar_Exit");
}

void UI_SideDropDownMenu::OnConfirmBuildingComplete() {
    // While the camera follows a target, this only ends the following: the bar is not shown and
    // the camera is not reset.
    if (CurrentCameraMode() == CameraMode::FOLLOW) {
        IslandCamera().UnfollowTarget();
        return;
    }
    m_ToolsBar->SetActive(true);
    IslandCamera().ResetCamera();
    IslandCamera().ResetInput();
}

} // namespace plink
