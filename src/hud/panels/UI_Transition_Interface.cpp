/*
 * Opens secondary screens through UI_Panel::OpenOnce, each into a handle of its own, and sets up a
 * screen only when it is new. The achievements screen is the exception, as it is set up again on
 * each call. Nothing here clears a handle: OpenOnce counts one as free when it is empty or its
 * screen is about to be destroyed.
 */
#include "hud/panels/UI_Transition_Interface.h"

#include "hud/PlayerUIManager.h"
#include "hud/panels/UI_Panel.h"
#include "menus/inventory/UI_Inventory.h"
#include "presentation/sound/SoundInterface.h"
#include "presentation/tutorial/UI_Tutorial.h"
#include "screens/achievements/UI_AchievementsNew.h"
#include "screens/mail/UI_Mail.h"
#include "screens/settings/UI_Settings.h"
#include "screens/statistics/UI_PlayerStats.h"

namespace plink {

namespace {

constexpr int kNoSubTab = -1;

void PlayClick() {
    SoundInterface::Forward(&SoundMusicManager::PlayUIClick);
}

// Returns the panel already open just as it is, so showAnchor has no effect on it. If opening
// fails, the handle is empty and so is the result.
UI_Tutorial* LoadTutorial(Handle<UI_Tutorial>& held, PanelEnum ePanel, bool showAnchor) {
    if (UI_Panel::OpenOnce(held, ePanel)) {
        held->Initialise(ePanel);
        if (!showAnchor)
            held->m_ShowClickAnchor = false;
    }
    return held.Get();
}

} // namespace

void UI_Transition_Interface::LoadSettings() {
    if (!UI_Panel::OpenOnce(m_SettingsMenu, PanelEnum::UI_Settings))
        return;
    m_SettingsMenu->Initialise();
    PlayClick();
}

void UI_Transition_Interface::LoadCalendarRewards() {
    // This screen has no handle here; PlayerUIManager opens it, and the click plays whatever comes
    // of that.
    PlayerUIManager::Instance()->OpenCalendarRewards(false);
    PlayClick();
}

void UI_Transition_Interface::LoadMail() {
    if (!UI_Panel::OpenOnce(m_Mail, PanelEnum::UI_Mail))
        return;
    m_Mail->Init();
    PlayClick();
}

void UI_Transition_Interface::LoadInventory() {
    if (!UI_Panel::OpenOnce(m_Inventory, PanelEnum::UI_Inventory))
        return;
    m_Inventory->Initialise();
    // Must follow the opening at once, because it moves whichever panel is last on the stack.
    UI_Panel::Instance()->PushPopupToTop();
    PlayClick();
}

void UI_Transition_Interface::LoadPlayerStats() {
    if (UI_Panel::OpenOnce(m_PlayerStats, PanelEnum::UI_PlayerStats))
        m_PlayerStats->Initialise();
}

void UI_Transition_Interface::LoadAchievement(int whichTab) {
    LoadAchievementWithSubTab(whichTab, kNoSubTab);
}

void UI_Transition_Interface::LoadAchievementWithSubTab(int whichTab, int subTab) {
    UI_Panel::OpenOnce(m_AchievementsNew, PanelEnum::UI_AchievementsNew);
    // Runs for a screen that was open before as well, which is how a second call changes the tab.
    // The test covers a failed opening.
    if (m_AchievementsNew)
        m_AchievementsNew->Init(whichTab, subTab);
    PlayClick();
}

UI_Tutorial* UI_Transition_Interface::LoadTutorialHQ(bool showAnchor) {
    return LoadTutorial(m_TutorialHQ, PanelEnum::UI_Tutorial_HQ, showAnchor);
}

UI_Tutorial* UI_Transition_Interface::LoadTutorialFacilities(bool showAnchor) {
    return LoadTutorial(m_TutorialFacilities, PanelEnum::UI_Tutorial_Facilities, showAnchor);
}

UI_Tutorial* UI_Transition_Interface::LoadTutorialBuildings(bool showAnchor) {
    return LoadTutorial(m_TutorialBuildings, PanelEnum::UI_Tutorial_Buildings, showAnchor);
}

UI_Tutorial* UI_Transition_Interface::LoadTutorialTroops(bool showAnchor) {
    return LoadTutorial(m_TutorialTroops, PanelEnum::UI_Tutorial_Troops, showAnchor);
}

UI_Tutorial* UI_Transition_Interface::LoadTutorialInventory() {
    return LoadTutorial(m_TutorialInventory, PanelEnum::UI_Tutorial_Inventory, true);
}

} // namespace plink
