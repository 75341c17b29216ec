/*
 * Carries account matters to the screen: the player's name, the tutorials, the choice between two
 * accounts and the offline notice. Panels may fail to open, so each pointer is tested before the
 * panel is filled.
 */
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/text/Global_Localisation.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/PopupQueue.h"
#include "hud/panels/UI_Panel.h"
#include "hud/popups/UI_Popup.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "presentation/tutorial/UI_Tutorial.h"
#include "screens/account/UI_ChooseAccount.h"

namespace plink {

void UserAccountManager::UpdateUserName(std::string newName) {
    // Preferences and record both get the name before the display and the listeners are told. The
    // preferences come first, since the next line moves the text away.
    PlayerPreferenceInterface::Instance()->SetPlayerName(newName);
    m_UserData.m_UserName = std::move(newName);
    if (PlayerUIManager::HasInstance())
        PlayerUIManager::Instance()->UpdateUsernameUI(m_UserData);
    GlobalEvents::SendNameChanged();
}

// The index is a place in kPanels, from 0 for the HQ to 4 for the inventory. Others, such as -1 or
// 5, are ignored, as is a tutorial that was opened before.
void UserAccountManager::TutorialSet(int tutorialIndex) {
    static constexpr std::array kPanels{PanelEnum::UI_Tutorial_HQ, PanelEnum::UI_Tutorial_Facilities,
                                        PanelEnum::UI_Tutorial_Troops, PanelEnum::UI_Tutorial_Buildings,
                                        PanelEnum::UI_Tutorial_Inventory};
    if (tutorialIndex < 0 || tutorialIndex >= std::ssize(kPanels) || m_TutorialsOpened.test(tutorialIndex))
        return;
    // Set before the opening, so a panel that fails to open is not tried again.
    m_TutorialsOpened.set(tutorialIndex);
    if (auto* tutorial = UI_Panel::Open<UI_Tutorial>(kPanels[tutorialIndex]))
        tutorial->Initialise(kPanels[tutorialIndex]);
}

void UserAccountManager::OpenChooseAccountPanel(const UserData& cloudData) {
    // The panel already open keeps the cloud data it was given; the data of the second call is
    // dropped.
    if (m_ChooseAccountPanel) {
        Logging::Log("m_ChooseAccountPanel already exists! Avoid duplicate, ignoring the second one!");
        return;
    }
    m_ChooseAccountPanel =
        UI_Panel::Open<UI_ChooseAccount>(PanelEnum::UI_ChooseAccount, PanelOperationEnum::HIDE_PREVIOUS);
    if (m_ChooseAccountPanel)
        m_ChooseAccountPanel->Init(m_UserData, cloudData);
    else
        Logging::LogError("[OpenChooseAccountPanel] panel is NULL!");
}

// Only queues the notice. The popup is created when the queue calls
// ShowPermanentOfflineModeNotice.
void UserAccountManager::DisplayPermanentOfflineModeNotice() {
    PopupQueue::Show("permanent offline", &UserAccountManager::ShowPermanentOfflineModeNotice);
}

void UserAccountManager::ShowPermanentOfflineModeNotice() {
    auto* popup = UI_Panel::Open<UI_Popup>(PanelEnum::UI_Popup);
    if (!popup) {
        Logging::LogError("[DisplayPermanentOfflineModeNotice] Fail to create POPUP.");
        return;
    }
    popup->SetupPopupOneButton(Global_Localisation::GetText("PERMANENTOFFLINE_NOTICE_TITLE"),
                               Global_Localisation::GetText("PERMANENTOFFLINE_NOTICE_INFO"),
                               Global_Localisation::GetText("MENU_REWARDS_OK"), {}, false);
}

} // namespace plink
