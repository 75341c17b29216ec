/*
 * Switches the HUD's canvases for each mode and fits the layout to the window's shape. The edit,
 * camera and cutscene handlers write fixed states to the canvases they name and leave the others
 * as they were, so what is on screen also depends on the modes before. Recovery and the tutorial
 * work on the whole set from SwitchedCanvases instead, and of these the tutorial alone saves the
 * earlier states and puts them back. The aspect mode chosen from the window size is kept, because
 * the tap test reads it later.
 */
#include "hud/PlayerUIManager.h"

#include "engine/core/Screen.h"
#include "hud/Neighbours.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/panels/UI_Panel.h"
#include "hud/top_bar/UI_ProgressBar.h"
#include "hud/top_bar/UI_TopBar.h"
#include "hud/widgets/UI_Button.h"
#include "presentation/dialogue/UI_DialogueScript.h"
#include "services/screenshots/UI_ScreenshotCanvas.h"

#include <algorithm>

// What lies where on the screen, and which canvases each mode shows.
namespace plink {

using namespace hud;

namespace {

// Of the screen's height to its width.
constexpr float kTallRatio = 2.0f;
// A ratio from 1.5 up to but not including 2.0 is REGULAR. A window of 1080 by 1920 gives 1.78 and
// is REGULAR, 1080 by 2340 gives 2.17 and is TALL, and 1536 by 2048 gives 1.33 and is TABLET.
constexpr float kTabletRatio = 1.5f;

void ShowAll(std::initializer_list<Handle<SceneObject>> canvases, bool shown) {
    for (const auto& canvas : canvases)
        Show(canvas, shown);
}

} // namespace

// True when none of the listed areas contains the position. Areas that do not count at the moment
// enter the list as null, which the test skips: the HQ tab while the panel is closed, and the top
// and bottom strips unless the mode is TALL.
bool PlayerUIManager::IsPositionTappable(Vec2 position) const {
    const UI_BottomSlidingPanel& menu = *m_BottomSlidingPanel;
    const bool tall = m_AspectMode == ClosestAspectRatio::TALL;
    Widget* const areas[] = {m_TopBar->Owner().GetWidget(),
                             menu.m_Frame.Get(),
                             menu.m_IsPanelOpen ? menu.m_HQTab->GetWidget() : nullptr,
                             menu.m_CatSelectionBar.Get(),
                             m_PKGText.Get(),
                             m_AKGText.Get(),
                             menu.m_FilterPlace->GetWidget(),
                             tall ? m_IPhoneXBottom.Get() : nullptr,
                             tall ? m_IPhoneXTop.Get() : nullptr};
    return std::ranges::none_of(areas, [&](Widget* area) { return area && area->ContainsScreenPoint(position); });
}

// Runs again whenever the window changes its size.
void PlayerUIManager::IsTallAspectRatioDevice() {
    m_ScreenSize = Screen::Size();
    const float ratio = m_ScreenSize.y / m_ScreenSize.x;
    // Read before m_AspectMode is overwritten, since the screenshot canvas is resized only on the
    // change into TALL and not on each further change of size within it.
    const bool wasTall = m_AspectMode == ClosestAspectRatio::TALL;
    const bool tall = ratio >= kTallRatio;
    m_AspectMode = tall                   ? ClosestAspectRatio::TALL
                   : ratio < kTabletRatio ? ClosestAspectRatio::TABLET
                                          : ClosestAspectRatio::REGULAR;

    Show(m_IPhoneXTop, tall);
    Show(m_IPhoneXBottom, tall);
    for (const Positions& positions : m_PositionsByShape)
        positions.widget->SetAnchoredPosition(tall ? positions.tall : positions.regular);
    // The bottom strip takes up room only on tall screens, so its height is passed there and zero
    // elsewhere.
    m_BottomSlidingPanel->FitToScreen(tall ? m_IPhoneXBottom->Size().y : 0.0f);
    m_ProgressBar->CheckForReposition();
    if (tall && !wasTall && m_Screenshot)
        m_Screenshot->ResizeForTallAspectRatio();
}

void PlayerUIManager::UpdateShareScreenshotCanvasVisibility(bool isVisible) {
    // Init runs before the canvas is switched, when hiding as well as when showing.
    if (m_Screenshot)
        m_Screenshot->Init();
    Show(m_Screenshot, isVisible);
}

void PlayerUIManager::TurnOffBoostCanvas() {
    Show(m_BoostBarCanvas, false);
}

void PlayerUIManager::TurnOnBoostCanvas() {
    Show(m_BoostBarCanvas, true);
}

// Leaves the boost bar and the tile grid alone. OnClickEditMode builds on this and switches those
// two itself.
void PlayerUIManager::OnModifyBuildings() {
    ShowAll({m_MainCanvas, m_CurrencyBarCanvas}, false);
    Show(m_EditModeButtonsCanvas, true);
}

void PlayerUIManager::OnClickEditMode() {
    OnModifyBuildings();
    Show(m_BoostBarCanvas, false);
    Show(m_TileGrid, true);
}

// Sets each canvas that OnClickEditMode touches to the opposite state, so a canvas added there
// belongs here too.
void PlayerUIManager::OnExitEditMode() {
    ShowAll({m_MainCanvas, m_CurrencyBarCanvas, m_BoostBarCanvas}, true);
    ShowAll({m_EditModeButtonsCanvas, m_TileGrid}, false);
}

void PlayerUIManager::OnConfirmBuildingComplete() {
    if (!Settings().m_EditModeConfirmBuildingButtonExits)
        return;
    ShowAll({m_MainCanvas, m_CurrencyBarCanvas, m_BoostBarCanvas}, true);
    Show(m_EditModeButtonsCanvas, false);
}

void PlayerUIManager::OnClickCameraMode() {
    const CameraMode mode = CurrentCameraMode();
    // PICTURE hides both canvases and STATIC shows them again. In another mode nothing is
    // switched.
    if (mode == CameraMode::PICTURE || mode == CameraMode::STATIC)
        ShowAll({m_MainCanvas, m_CurrencyBarCanvas}, mode == CameraMode::STATIC);
}

void PlayerUIManager::RecoverStart() {
    for (SceneObject* canvas : SwitchedCanvases())
        canvas->SetActive(false);
    Show(m_FilterButton, false);
}

// Shows the whole set except the edit buttons, whatever was on before RecoverStart, which saves no
// states. The filter button stays hidden after both.
void PlayerUIManager::RecoverCompleted() {
    for (SceneObject* canvas : SwitchedCanvases())
        canvas->SetActive(canvas != m_EditModeButtonsCanvas.Get());
    Show(m_FilterButton, false);
}

void PlayerUIManager::HandlePrestigeCutsceneStart() {
    ShowAll({m_MainCanvas, m_CurrencyBarCanvas, m_TopBarCanvas, m_BoostBarCanvas}, false);
}

void PlayerUIManager::HandlePrestigeCutsceneEnd() {
    ShowAll({m_MainCanvas, m_CurrencyBarCanvas, m_TopBarCanvas, m_BoostBarCanvas}, true);
    AddErrorMessage(Localised("POPUP_ERRORMSG_NEWISLAND"), false);
}

// The states must be saved before the loop below changes them. A new call replaces the saved set,
// so each hide needs its restore before the next one, or the hidden states would be what is saved.
void PlayerUIManager::HideAllCanvasesForTutorial() {
    const auto canvases = SwitchedCanvases();
    std::ranges::transform(canvases, m_TutorialCanvasValues.emplace().begin(), &SceneObject::IsActiveSelf);
    // The boost bar is switched on even if it was off before. Its saved state brings that back
    // later.
    for (SceneObject* canvas : canvases)
        canvas->SetActive(canvas == m_BoostBarCanvas.Get());
}

void PlayerUIManager::RestoreAllCanvasesForTutorial() {
    // Without an earlier hide there is nothing saved, and the canvases stay as they are.
    if (!m_TutorialCanvasValues)
        return;
    const auto canvases = SwitchedCanvases();
    // States are matched to canvases by position alone, which works because both calls get the
    // same order from SwitchedCanvases.
    for (std::size_t i = 0; i < canvases.size(); ++i)
        canvases[i]->SetActive((*m_TutorialCanvasValues)[i]);
    m_ProgressBar->CheckForReposition();
}

// A panel on its backdrop, the loading overlay or a dialogue takes every touch meant for the HUD beneath it. Meanwhile
// the HUD answers none and its buttons show as disabled, so that none looks as if it would answer. Each keeps its own
// setting, such as the tutorial's, for when the way is clear.
void PlayerUIManager::UpdateCoveredControls() {
    // Both conditions are read afresh on each call, so nobody has to count how many panels or
    // dialogues have opened and closed.
    const bool covered = UI_Panel::CoversIsland() || UI_DialogueScript::IsAnyOpen();
    Owner().GetWidget()->SetInteractable(!covered);
}

// Callers use the pointers without a null check, so each canvas has to exist. When adding one,
// raise kSwitchedCanvasCount with it: too small a count does not compile, and too large a one
// leaves a null entry at the end.
std::array<SceneObject*, PlayerUIManager::kSwitchedCanvasCount> PlayerUIManager::SwitchedCanvases() const {
    return {m_MainCanvas.Get(),   m_EditModeButtonsCanvas.Get(), m_CurrencyBarCanvas.Get(),
            m_TopBarCanvas.Get(), m_BoostBarCanvas.Get(),        m_FXCanvas.Get(),
            m_PopupCanvas.Get()};
}

} // namespace plink
