#pragma once

#include "engine/scene/Component.h"

namespace plink {

class Toggle;
class UI_Button;

// The consent that the loading screen asks for until it has been given. It has a default form with one check box and a
// Korean form with two, for the privacy policy and the terms of use.
class UI_PrivacyPolicy : public Component {
public:
    static void Build(SceneObject& root);

    void OnToggleCheckbox();
    void OnKoreanToggleCheckbox();
    void OnPrivacyLinkBtnClicked();
    void OnKoreanPrivacyLinkBtnClicked();
    void OnKoreanTermsOfUseLinkBtnClicked();
    // Stores the consent and destroys the popup.
    void OnConfirmClicked();

    bool m_KoreanBuild = false;

private:
    void OnStart() override;

    Handle<SceneObject> m_DefaultPrivacyPolicy, m_KoreanPrivacyPolicy;
    Handle<Toggle> m_Checkbox, m_PolicyCheckBox, m_TermsOfUseCheckbox;
    Handle<UI_Button> m_ConfirmButton, m_KoreaConfirmButton;
};

} // namespace plink
