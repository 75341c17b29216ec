/*
 * Closes panels, opens simple notices and picks the privacy address for the screens that share
 * these steps.
 */
#include "screens/shared/Dialogs.h"

#include "hud/panels/UI_Panel.h"
#include "hud/popups/UI_Popup.h"
#include "platform/Platform.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"

namespace plink::screens {

void Close(const Component& panel) {
    // Without a panel stack nothing is closed, but the sound is still requested.
    if (UI_Panel::HasInstance())
        UI_Panel::Instance()->ClosePanel(panel.Owner());
    PlayCue(&SoundMusicManager::PlayUIBack);
}

bool ShowNotice(std::string_view titleId, std::string_view messageId) {
    auto* popup = UI_Panel::Open<UI_Popup>(PanelEnum::UI_Popup);
    if (popup)
        popup->SetupPopupOneButton(Localised(titleId), Localised(messageId), Localised("MENU_REWARDS_OK"), {}, false);
    return popup != nullptr;
}

const std::string& PrivacyPolicyAddress() {
    const WebAddresses& web = Platform::Settings().web;
    const bool japanese = PlayerPreferenceInterface::Instance()->GetLanguagePref() == LanguageEnum::JA;
    // Japanese falls back to the general address when it has none of its own. The result refers to
    // the platform settings and is no copy.
    return japanese && !web.privacyPolicyJapanese.empty() ? web.privacyPolicyJapanese : web.privacyPolicy;
}

} // namespace plink::screens
