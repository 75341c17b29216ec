/*
 * Builds and runs the choice between the local and the cloud account. Init copies both records,
 * fills the two cards and chooses the local one; a tap on a card moves the choice, and the confirm
 * button passes the chosen record to UI_ChooseAccountConfirm. m_IsCurrentChosen decides which
 * record that is, and m_IsConfirmPanelOpen keeps this screen from climbing over its own
 * confirmation.
 */
#include "screens/account/UI_ChooseAccount.h"

#include "foundation/Logging.h"
#include "hud/panels/PanelBackKey.h"
#include "hud/panels/UI_Panel.h"
#include "screens/account/AccountSummary.h"
#include "screens/account/UI_ChooseAccountConfirm.h"
#include "screens/shared/ChoiceCard.h"
#include "screens/shared/DialogParts.h"

namespace plink {

using namespace kit;
using namespace screens;

namespace {

// Its text is the summary.
ChoiceCard& AddAccountCard(Widget& row, bool isLocalAccount) {
    auto& card = ChoiceCard::Add({row, isLocalAccount ? "Local" : "Cloud"}, At::TopRight(80, 80).Inset(kGap));
    card.GetWidget().SetLayout(Layout::Column(kSmallGap).Padded(kWideGap));
    AddIcon({card, "Icon", At::Top(104)}, HudPicture(isLocalAccount ? "TabHQ" : "Cloud"));
    AddLabel({card, "Title", At::Top(56)}, kHeading.Sized(38).OneLine(), AccountTitle(isLocalAccount));
    AddDivider({card, "Divider", At::Top(kGap)});
    Text& summary = AddLabel({card, "Summary"}, kBody.Sized(30).Left().Top());
    summary.SetLiteral(true);
    card.text = UI_TextmeshWithUnderlay::On(summary);
    return card;
}

} // namespace

void UI_ChooseAccount::Build(SceneObject& root) {
    auto& screen = root.Add<UI_ChooseAccount>();
    const auto panel = AddDialog(screen, "CHOOSE_ACCOUNT_TITLE", At::Center(984, kFit));
    panel.close.SetActive(false);
    // Hiding the close button alone would leave the back key as a way out.
    PanelBackKey::Of(root).IsIgnored();

    AddLabel({panel.body, "Description", At::Top(kFit)}, kBody, Localised("CHOOSE_ACCOUNT_TOP_TEXT"));
    Widget& accounts = AddRow({panel.body, "Accounts", At::Top(512)});
    screen.m_CurrentButton = AddAccountCard(accounts, true);
    screen.m_CurrentButton->OnClick({&screen, &UI_ChooseAccount::OnCurrentButtonClicked});
    screen.m_CloudButton = AddAccountCard(accounts, false);
    screen.m_CloudButton->OnClick({&screen, &UI_ChooseAccount::OnCloudButtonClicked});
    AddWarning(panel.body, Localised("CHOOSE_ACCOUNT_WARNING"));
    screen.m_ConfirmButton = AddMainButton(panel.body, "Confirm", "BUILD_PLACEMENT_BUTTON_CONFIRM");
    screen.m_ConfirmButton->OnClick({&screen, &UI_ChooseAccount::OnConfirmButtonClicked});
}

void UI_ChooseAccount::Init(const UserData& currentData, const UserData& cloudData) {
    Logging::Log("[UI_ChooseAccount] Init!");
    m_CurrentUser = currentData;
    m_CloudUser = cloudData;
    // Kept so that PushToTop can lift the darkening together with the screen.
    m_DarkenedObject = UI_Panel::Instance()->GetFirstDarkenedObject();
    m_CurrentButton->SetText(AccountSummary(m_CurrentUser, true));
    m_CloudButton->SetText(AccountSummary(m_CloudUser, false));
    // Sets the flag and both cards together, so a screen filled again starts from the local
    // account too.
    ToggleTickVisibility(true);
    Refresh();
}

// Flag and cards change only together here, so exactly one card is chosen and it is the one that
// gets confirmed.
void UI_ChooseAccount::ToggleTickVisibility(bool isCurrentVisible) {
    m_IsCurrentChosen = isCurrentVisible;
    m_CurrentButton->SetChosen(isCurrentVisible);
    m_CloudButton->SetChosen(!isCurrentVisible);
}

void UI_ChooseAccount::OnFrame() {
    // The last child lies on top. This is checked in each frame, as another panel may be added at
    // any time, but not while the confirmation is open, which has to stay above.
    if (!m_IsConfirmPanelOpen && Owner().Parent()->Children().back() != &Owner())
        PushToTop();
}

void UI_ChooseAccount::PushToTop() {
    Logging::Log("[UI_ChooseAccount] Push to TOP!");
    // The darkening goes last first and the screen after it, so it ends up directly beneath the
    // screen. In the other order it would cover the cards.
    if (m_DarkenedObject)
        m_DarkenedObject->SetAsLastSibling();
    Owner().SetAsLastSibling();
}

void UI_ChooseAccount::OnConfirmButtonClicked() {
    auto* confirm = UI_Panel::Open<UI_ChooseAccountConfirm>(PanelEnum::UI_ChooseAccountConfirm);
    // Checked before anything changes, so after a failed opening the confirm button still works
    // and the screen still keeps itself on top.
    if (!confirm)
        return Logging::LogError("[OnConfirmButtonClicked] panel is NULL!");
    m_IsConfirmPanelOpen = true;
    // Prevents a second confirmation from being opened over the first; Refresh enables the button
    // again.
    m_ConfirmButton->SetInteractable(false);
    // The record and the flag come from the same choice, so they agree.
    confirm->Init(m_IsCurrentChosen ? m_CurrentUser : m_CloudUser, m_IsCurrentChosen, *this);
}

// Undoes both changes that OnConfirmButtonClicked makes, and leaves the chosen account as it was.
void UI_ChooseAccount::Refresh() {
    m_IsConfirmPanelOpen = false;
    m_ConfirmButton->SetInteractable(true);
}

void UI_ChooseAccount::CloseThisPanel() {
    Close(*this);
}

} // namespace plink
