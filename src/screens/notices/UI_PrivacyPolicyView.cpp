/*
 * Lays out the consent popup with both of its forms, made from the same three helpers for a link,
 * a check box and an accept button. Both forms always exist, and OnStart shows the one that
 * applies, because which build it is becomes known only after Build. The helpers connect each
 * widget to a method of the popup, and the stored handles let those methods read the boxes and
 * unlock the buttons.
 */
#include "screens/notices/UI_PrivacyPolicy.h"

#include "engine/ui/kit/Kit.h"
#include "foundation/text/Global_Localisation.h"
#include "hud/widgets/UI_Button.h"
#include "platform/Platform.h"
#include "screens/shared/Dialogs.h"

namespace plink {

using namespace kit;

void UI_PrivacyPolicy::Build(SceneObject& root) {
    using Self = UI_PrivacyPolicy;
    const auto text = [](const char* id) { return Global_Localisation::GetText(id); };
    auto& popup = root.Add<Self>();
    const auto panel = AddPanel(root, kDialog, text("POPUP_TERMSANDCONDITIONS_TITLE"));
    // Consent is not to be skipped, so the panel's own close button is hidden and the accept
    // buttons are what dismisses the popup.
    panel.close.Owner().SetActive(false);
    // Added after the panel but moved to the front of the child order, so it lies behind the panel
    // and not over it.
    AddBackdrop({root, "Backdrop"}).Owner().SetAsFirstSibling();

    // A link without an address is left out, and so is the note's last line, which points to it.
    const WebAddresses& web = Platform::Settings().web;
    const std::string& policyAddress = screens::PrivacyPolicyAddress();
    const std::string note = text("POPUP_TERMSANDCONDITIONS_ADS");
    // Cuts at the last line break: "A\nB\nC" becomes "A\nB". If the note has only one line, rfind
    // gives npos and substr keeps the whole text. The note stands above both forms, yet it depends
    // on the default policy address alone.
    AddLabel({panel.body, "AdData", At::Top(kFit)}, kBody,
             policyAddress.empty() ? note.substr(0, note.rfind('\n')) : note);

    // The label itself is made pressable. It is created even without an address and then switched
    // off, so the order of the form's children stays the same.
    const auto addLink = [&](Widget& form, const char* name, const char* textId, const std::string& address,
                             void (Self::*open)()) {
        Text& link = AddLabel({form, name, At::Top(72)}, kBody.Colored(kLinkInk), text(textId));
        MakePressable(link).OnClicked.Add(&popup, open);
        link.Owner().SetActive(!address.empty());
    };
    const auto addCheckbox = [&](Widget& form, const char* name, const char* textId, void (Self::*changed)()) {
        Toggle& box = AddToggle({form, name, At::Top(104)}, text(textId));
        // The event passes the new state, but the handlers take no argument and read the boxes
        // themselves, hence the lambda. It copies the method pointer, because it outlives this
        // helper's parameters.
        box.OnValueChanged.Add(&popup, [&popup, changed](bool) { (popup.*changed)(); });
        return &box;
    };
    // Starts locked, so consent cannot be given before a box is ticked. Both forms confirm through
    // the same method.
    const auto addAccept = [&](Widget& form) {
        auto& accept = AddButton<UI_Button>({form, "Accept", At::Center(440, kButtonHeight)}, ButtonColor::Green,
                                            text("MENU_REWARDS_OK"));
        accept.SetInteractable(false);
        accept.OnClick({&popup, &Self::OnConfirmClicked});
        return &accept;
    };

    Widget& form = AddColumn({panel.body, "DefaultForm", At::Top(kFit)});
    popup.m_DefaultPrivacyPolicy = form.Owner();
    addLink(form, "PolicyLink", "POPUP_TERMSANDCONDITIONS_LINK", policyAddress, &Self::OnPrivacyLinkBtnClicked);
    popup.m_Checkbox = addCheckbox(form, "Agree", "POPUP_TERMSANDCONDITIONS_DESC", &Self::OnToggleCheckbox);
    popup.m_ConfirmButton = addAccept(form);

    Widget& korean = AddColumn({panel.body, "KoreanForm", At::Top(kFit)});
    // Hidden from the start, so the two forms do not show together before OnStart makes its
    // choice.
    korean.Owner().SetActive(false);
    popup.m_KoreanPrivacyPolicy = korean.Owner();
    addLink(korean, "PolicyLink", "POPUP_TERMSANDCONDITIONS_LINK", web.privacyPolicyKorean,
            &Self::OnKoreanPrivacyLinkBtnClicked);
    // Both boxes report to the same method, which needs the two handles and the button's. All are
    // set before Build returns, so no tick can find one missing.
    popup.m_PolicyCheckBox =
        addCheckbox(korean, "AgreePolicy", "POPUP_TIDEMARK_PRIVACYPOLICY_DESC", &Self::OnKoreanToggleCheckbox);
    addLink(korean, "TermsLink", "POPUP_TIDEMARK_TERMSOFUSE_LINK", web.termsOfUseKorean,
            &Self::OnKoreanTermsOfUseLinkBtnClicked);
    popup.m_TermsOfUseCheckbox =
        addCheckbox(korean, "AgreeTerms", "POPUP_TIDEMARK_TERMSOFUSE_DESC", &Self::OnKoreanToggleCheckbox);
    popup.m_KoreaConfirmButton = addAccept(korean);
}

} // namespace plink
