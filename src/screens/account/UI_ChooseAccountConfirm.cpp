/*
 * Builds the confirmation popup and carries out the player's answer. Build lays out the texts and
 * buttons and keeps handles to the texts; Init has to follow before a button is used, because both
 * click handlers work from what it stores. Confirm closes this popup and the one behind it and
 * then applies the choice, while cancel refreshes the one behind and leaves it open.
 */
#include "screens/account/UI_ChooseAccountConfirm.h"

#include "foundation/startup/Global_TransitionManager.h"
#include "hud/panels/PanelBackKey.h"
#include "screens/account/AccountSummary.h"
#include "screens/account/UI_ChooseAccount.h"
#include "screens/shared/DialogParts.h"

namespace plink {

using namespace kit;
using namespace screens;

void UI_ChooseAccountConfirm::Build(SceneObject& root) {
    using Self = UI_ChooseAccountConfirm;
    auto& popup = root.Add<Self>();
    const auto panel = AddDialog(popup, "CHOOSE_ACCOUNT_CONFIRM_TITLE");
    // With the corner button hidden, the player answers with one of the two buttons below; the
    // back key counts as Cancel.
    panel.close.SetActive(false);
    popup.m_DescriptionText = UI_TextmeshWithUnderlay::On(AddLabel({panel.body, "Description", At::Top(kFit)}, kBody));

    Image& card = AddCard({panel.body, "Account", At::Center(600, kFit)}, Surface::Highlight);
    card.SetLayout(Layout::Column(kSmallGap).Padded(kScreenMargin));
    popup.m_AccountTitleText = UI_TextmeshWithUnderlay::On(AddLabel({card, "Title", At::Top(kFit)}, kHeading));
    AddDivider({card, "Divider", At::Top(kGap)});
    Text& summary = AddLabel({card, "Summary", At::Top(kFit)}, kBody);
    summary.SetLiteral(true);
    popup.m_AccountContentText = UI_TextmeshWithUnderlay::On(summary);
    AddWarning(panel.body, Localised("CHOOSE_ACCOUNT_CONFIRM_WARNING"));

    Widget& buttons = AddRow({panel.body, "Buttons", At::Top(kButtonHeight)}, kWideGap);
    auto& cancel = AddButton<UI_Button>({buttons, "Cancel"}, ButtonColor::Red, Localised("CANCEL_TEXT"));
    cancel.OnClick({&popup, &Self::OnCancelButtonClicked});
    PanelBackKey::Of(root).Presses(cancel);
    AddButton<UI_Button>({buttons, "Confirm"}, ButtonColor::Green, Localised("BUILD_PLACEMENT_BUTTON_CONFIRM"))
        .OnClick({&popup, &Self::OnConfirmButtonClicked});
}

void UI_ChooseAccountConfirm::Init(const UserData& chosen, bool isLocalAccount, UI_ChooseAccount& parent) {
    m_ChosenUser = chosen;
    m_IsLocalAccountChosen = isLocalAccount;
    m_Parent = parent;
    m_DescriptionText->SetText(Localised("CHOOSE_ACCOUNT_CONFIRM_TOP_TEXT", AccountTitle(isLocalAccount)));
    m_AccountTitleText->SetText(AccountTitle(isLocalAccount));
    m_AccountContentText->SetText(AccountSummary(chosen, isLocalAccount));
}

void UI_ChooseAccountConfirm::OnConfirmButtonClicked() {
    // Members are still read after this, so the code relies on the component outliving Close until
    // the handler returns.
    Close(*this);
    // An empty handle skips the parent, and the choice still goes through.
    if (m_Parent)
        m_Parent->CloseThisPanel();
    if (m_IsLocalAccountChosen)
        Account().PlayerChooseCurrentAccount();
    else
        Global_TransitionManager::Instance()->LoadLoadingScene(m_ChosenUser.m_UniqueUserID, m_ChosenUser);
}

void UI_ChooseAccountConfirm::OnCancelButtonClicked() {
    if (m_Parent)
        m_Parent->Refresh();
    Close(*this);
}

} // namespace plink
