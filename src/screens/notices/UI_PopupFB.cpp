/*
 * Builds the dialog that offers the social login and closes it again on either of two paths: the
 * player presses the login button, or a login succeeds while the dialog is enabled, wherever it
 * was started. The dialog takes no result from the login it starts.
 */
#include "screens/notices/UI_PopupFB.h"

#include "foundation/GlobalEvents.h"
#include "screens/shared/DialogParts.h"
#include "services/social/SocialNetworkManager.h"

namespace plink {

using namespace kit;
using namespace screens;

void UI_PopupFB::Build(SceneObject& root) {
    auto& popup = root.Add<UI_PopupFB>();
    Widget& body = AddDialog(popup, "POPUP_CONNECTFB_TITLE").body;
    Widget& pictures = AddRow({body, "Pictures", At::Top(160)}, kScreenMargin);
    AddIcon({pictures, "Island", At::Left(160)}, HudPicture("TabHQ"));
    AddIcon({pictures, "Arrow", At::Left(80)}, HudPicture("ArrowRight"));
    AddIcon({pictures, "Account", At::Left(160)}, HudPicture("Account"));
    AddLabel({body, "Description", At::Top(kFit)}, kBody, Localised("POPUP_CONNECTFB_DESC"));
    AddLabel({body, "Question", At::Top(kFit)}, kHeading, Localised("POPUP_CONNECTFB_SURE"));
    AddMainButton(body, "Login", "LOGIN_TEXT").OnClick({&popup, &UI_PopupFB::OnLoginBtnClicked});
}

// Paired with OnDisable, so the global event does not keep a handler of a popup that is no longer
// enabled.
void UI_PopupFB::OnEnable() {
    GlobalEvents::OnFBLoginSuccessful.Add(this, &UI_PopupFB::LoggedInSuccessful);
}

void UI_PopupFB::OnDisable() {
    GlobalEvents::OnFBLoginSuccessful.Remove(this, &UI_PopupFB::LoggedInSuccessful);
}

// Closes before the login starts, so the dialog is not left standing if the login fails or is
// given up.
void UI_PopupFB::OnLoginBtnClicked() {
    Close(*this);
    SocialNetworkManager::Instance()->Login();
}

void UI_PopupFB::LoggedInSuccessful() {
    Close(*this);
}

} // namespace plink
