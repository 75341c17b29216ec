/*
 * Runs a help panel: slides the strip of pages, marks the current one, and sends out events when
 * the panel closes or the pointer should move. Taps on the pages and on the marks both end in
 * ScrollToPageButton, which keeps m_CurrentPage, the marks and the strip in step.
 */
#include "presentation/tutorial/UI_Tutorial.h"

#include "engine/animation/Tween.h"
#include "foundation/GlobalEvents.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/UI_Panel.h"
#include "hud/widgets/UI_Button.h"
#include "presentation/sound/SoundInterface.h"

namespace plink {

namespace {

constexpr float kTurnSeconds = 0.2f;

// Does nothing without a PlayerUIManager, so a panel can still be disabled after the manager has
// gone.
void SetPanelOpen(bool open) {
    if (PlayerUIManager::HasInstance())
        PlayerUIManager::Instance()->m_TutorialPanelOpen = open;
}

} // namespace

void UI_Tutorial::OnEnable() {
    SetPanelOpen(true);
}

void UI_Tutorial::OnDisable() {
    SetPanelOpen(false);
}

void UI_Tutorial::PressClose() {
    UI_Panel::Instance()->OnCloseBtnClicked();
    GlobalEvents::SendClosedUITutorialScreen();
}

void UI_Tutorial::ClickOnImage() {
    // Turns first, because the anchor sent below depends on the new page.
    ScrollToPage();
    if (m_ShowClickAnchor)
        GlobalEvents::SendNewClickHereAnchor(ReturnTutorialAnchor());
}

void UI_Tutorial::ScrollToPage() {
    const bool wraps = IsOnLastPage();
    SoundInterface::Forward(wraps ? &SoundMusicManager::PlayUIBack : &SoundMusicManager::PlayUIPopup);
    ScrollToPageButton(wraps ? 0 : m_CurrentPage + 1);
}

void UI_Tutorial::ScrollToPageButton(int index) {
    m_CurrentPage = index;
    SetPageNotation();
    Widget& strip = *m_ScrollRectContent;
    // Stops a turn still under way, which would pull the strip elsewhere; the new one starts from
    // wherever the strip is. Page 2 rests at x = -1440.
    Tween::StopAll(strip.Owner());
    Tween::On(strip.Owner())
        .Drive<Vec2>({&strip, &Widget::SetAnchoredPosition}, strip.AnchoredPosition(),
                     {-kPageWidth * float(index), 0.0f}, kTurnSeconds);
}

SceneObject& UI_Tutorial::ReturnTutorialAnchor() const {
    return IsOnLastPage() ? *m_ExitAnchor : *m_PageAnchor;
}

void UI_Tutorial::SetPageNotation() {
    for (int page = 0; page < std::ssize(m_pageNotation); ++page)
        m_pageNotation[page]->ToggleBackingSprite(page == m_CurrentPage);
}

} // namespace plink
