#pragma once

#include "foundation/Singleton.h"

namespace plink {

class UI_AchievementsNew;
class UI_Inventory;
class UI_Mail;
class UI_PlayerStats;
class UI_Settings;
class UI_Tutorial;

// Opens the HUD's secondary screens and remembers them, so that none is ever open twice.
class UI_Transition_Interface : public Singleton<UI_Transition_Interface> {
public:
    void LoadSettings();
    void LoadCalendarRewards();
    void LoadMail();
    void LoadInventory();
    void LoadPlayerStats();
    // Both turn an open achievements screen to that tab.
    void LoadAchievement(int whichTab);
    void LoadAchievementWithSubTab(int whichTab, int subTab);

    // The help panels. Without showAnchor no pointer is placed on a new one. Null when it could not be made.
    UI_Tutorial* LoadTutorialHQ(bool showAnchor);
    UI_Tutorial* LoadTutorialFacilities(bool showAnchor);
    UI_Tutorial* LoadTutorialBuildings(bool showAnchor);
    UI_Tutorial* LoadTutorialTroops(bool showAnchor);
    UI_Tutorial* LoadTutorialInventory();

    Handle<UI_Settings> m_SettingsMenu;
    Handle<UI_AchievementsNew> m_AchievementsNew;
    Handle<UI_Inventory> m_Inventory;
    Handle<UI_Mail> m_Mail;
    Handle<UI_PlayerStats> m_PlayerStats;
    Handle<UI_Tutorial> m_TutorialHQ, m_TutorialFacilities, m_TutorialBuildings, m_TutorialTroops, m_TutorialInventory;
};

} // namespace plink
