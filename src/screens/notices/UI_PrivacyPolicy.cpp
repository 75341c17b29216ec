/*
 * Runs the consent popup: it chooses one of two forms, keeps that form's confirm button locked
 * until its boxes are ticked, opens the linked pages and stores the consent.
 */
#include "screens/notices/UI_PrivacyPolicy.h"

#include "engine/ui/Toggle.h"
#include "hud/widgets/UI_Button.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "screens/shared/Dialogs.h"

namespace plink {

namespace {

// The Korean form is taller.
constexpr float kKoreanFormLift = 50.0f;

} // namespace

// Reads m_KoreanBuild once, so whoever creates the popup has to set it after Build and before the
// start. The two checks at the end bring both buttons in line with their boxes before the first
// tick.
void UI_PrivacyPolicy::OnStart() {
    m_DefaultPrivacyPolicy->SetActive(!m_KoreanBuild);
    m_KoreanPrivacyPolicy->SetActive(m_KoreanBuild);
    if (m_KoreanBuild)
        Owner().Find("Frame")->GetWidget()->SetAnchoredY(kKoreanFormLift);
    OnToggleCheckbox();
    OnKoreanToggleCheckbox();
}

void UI_PrivacyPolicy::OnToggleCheckbox() {
    m_ConfirmButton->SetInteractable(m_Checkbox->IsOn());
}

// Serves both Korean boxes, so it reads the two afresh each time: ticking one is not enough, and
// clearing either locks the button again.
void UI_PrivacyPolicy::OnKoreanToggleCheckbox() {
    m_KoreaConfirmButton->SetInteractable(m_PolicyCheckBox->IsOn() && m_TermsOfUseCheckbox->IsOn());
}

void UI_PrivacyPolicy::OnPrivacyLinkBtnClicked() {
    Platform::GetDevice().OpenUrl(screens::PrivacyPolicyAddress());
}

void UI_PrivacyPolicy::OnKoreanPrivacyLinkBtnClicked() {
    Platform::GetDevice().OpenUrl(Platform::Settings().web.privacyPolicyKorean);
}

void UI_PrivacyPolicy::OnKoreanTermsOfUseLinkBtnClicked() {
    Platform::GetDevice().OpenUrl(Platform::Settings().web.termsOfUseKorean);
}

void UI_PrivacyPolicy::OnConfirmClicked() {
    // Stored before the popup is destroyed, so anything that reacts to its going already finds the
    // consent in place.
    PlayerPreferenceInterface::Instance()->SetPrivacyPolicyRead(true);
    Owner().Destroy();
}

} // namespace plink
