/*
 * Ties each panel id of the settings area to the function that builds that panel.
 */
#include "screens/settings/SettingsScene.h"

#include "hud/panels/UI_Panel.h"
#include "screens/account/UI_ChooseAccount.h"
#include "screens/account/UI_ChooseAccountConfirm.h"
#include "screens/account/UI_Register.h"
#include "screens/account/UI_TransferAccount.h"
#include "screens/notices/UI_PopupFB.h"
#include "screens/notices/UI_Popup_PatchNotes.h"
#include "screens/settings/UI_Languages.h"
#include "screens/settings/UI_Settings.h"
#include "screens/statistics/UI_PlayerStats.h"

namespace plink {

// Hands over the Build functions without calling them, so no screen is created here. The
// registration has to run before one of these panels is asked for by its id. A new screen reached
// from the settings needs a line here, with an id of its own.
void RegisterSettingsTemplates() {
    UI_Panel::Register(PanelEnum::UI_Settings, UI_Settings::Build);
    UI_Panel::Register(PanelEnum::UI_Languages, UI_Languages::Build);
    UI_Panel::Register(PanelEnum::UI_Register, UI_Register::Build);
    UI_Panel::Register(PanelEnum::UI_Popup_PatchNotes, UI_Popup_PatchNotes::Build);
    UI_Panel::Register(PanelEnum::UI_PopupFB, UI_PopupFB::Build);
    UI_Panel::Register(PanelEnum::UI_TransferAccount, UI_TransferAccount::Build);
    UI_Panel::Register(PanelEnum::UI_ChooseAccount, UI_ChooseAccount::Build);
    UI_Panel::Register(PanelEnum::UI_ChooseAccountConfirm, UI_ChooseAccountConfirm::Build);
    UI_Panel::Register(PanelEnum::UI_PlayerStats, UI_PlayerStats::Build);
}

} // namespace plink
