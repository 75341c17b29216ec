/*
 * Builds the widgets of the mail composer and of its confirmation, and stores in each component's
 * handles those that it works with later. The composer is a scrolling form of captioned rows, with
 * the problem text and Send outside the scroll so that they stay in view. The handlers are not
 * attached here but in each component's OnEnable.
 */
#include "services/admin/SendMail.h"

#include "engine/ui/kit/Kit.h"
#include "foundation/utilities/EnumNames.h"
#include "services/admin/SendMailConfirmation.h"

namespace plink {

using namespace kit;

namespace {

// The console is worked with a mouse, so its rows may be lower than a finger needs.
constexpr float kFormRowHeight = 80.0f;

// A caption, after which the caller adds what it names.
Widget& AddFormRow(Widget& form, const std::string& name, std::string_view caption) {
    // The row takes the name with "Row" added, which leaves the plain name for the input:
    // "Recipient" gives "RecipientRow" with "Caption" and "Recipient" inside.
    Widget& row = AddRow({form, name + "Row", At::Top(kFormRowHeight)});
    AddLabel({row, "Caption", At::Left(200)}, kBody.Sized(30).Left().OneLine(), caption);
    return row;
}

InputField& AddFormInput(Widget& form, const std::string& name, std::string_view caption) {
    return AddInputField({AddFormRow(form, name, caption), name});
}

} // namespace

void SendMail::Build(SceneObject& root) {
    auto& composer = root.Add<SendMail>();
    const auto panel = AddPanel(root, kTallPanel, "Send Mail");
    composer.closeButton = panel.close;
    Widget& form = *AddScrollList({panel.body, "Form"}, kSmallGap).m_Content;

    composer.envDev = AddToggle({AddFormRow(form, "Environment", "Environment"), "Development"}, "DEVELOPMENT");
    composer.recipientInput = AddFormInput(form, "Recipient", "Recipient id");
    // ChosenReward parses the selected text back into a RewardTypeEnum, so each option must match
    // an enum name exactly. One that does not would count as NONE.
    composer.rewardTypeCombobox =
        AddDropdown({AddFormRow(form, "Reward", "Reward"), "Reward"}, {"GEMS", "RUDAR", "TROOPS", "BUILDINGS"});

    Widget& itemRow = AddFormRow(form, "ItemId", "Item id");
    // The whole row is kept, so that OnComboboxValueChanged hides the caption, the input and the
    // icon together.
    composer.m_ItemIDRow = itemRow.Owner();
    composer.itemIDInput = AddInputField({itemRow, "ItemId"});
    composer.itemIcon = AddIcon({AddCard({itemRow, "Item", At::Right(kFormRowHeight)}, Surface::Well), "Icon"});

    composer.amountInput = AddFormInput(form, "Amount", "Amount");
    composer.expiryInput = AddFormInput(form, "Expiry", "Expiry");

    AddLabel({form, "Messages", At::Top(kFormRowHeight)}, kHeading.Left(), "Message");
    for (std::size_t i = 0; i < composer.m_MessageInputs.size(); ++i) {
        // Index i ties the input to its language: Init, FindProblem and the sent mail all rely on
        // the order of kLanguages.
        const std::string language = NameOf(MailStruct::kLanguages[i]);
        composer.m_MessageInputs[i] = AddFormInput(form, "Message" + language, language);
    }

    composer.m_ProblemText = AddLabel({panel.body, "Problem", At::Top(kFit)}, kCaption.Colored(kBadInk));
    composer.sendButton = AddButton({panel.body, "Send", At::Center(400, kTouchSize)}, ButtonColor::Green, "Send");
}

// Of a fixed height, so that its buttons stay in reach: the summary scrolls when it is long.
void SendMailConfirmation::Build(SceneObject& root) {
    constexpr float kHeight = 1100.0f;
    auto& confirmation = root.Add<SendMailConfirmation>();
    const auto panel = AddPanel(root, At::Center(kDialog.size.x, kHeight), "Confirm Mail");
    // Cancel and the automatic close are the ways out. A close button here would stay usable
    // during a send, when Cancel is locked.
    panel.close.Owner().SetActive(false);

    const TextStyle line = kBody.Sized(30).Left();
    confirmation.itemIcon = AddIcon({panel.body, "Item", At::Center(144, 144)});
    Widget& summary = *AddScrollList({AddGroup({panel.body, "Summary"}), "Lines"}).m_Content;
    confirmation.m_EnvironmentText = AddLabel({summary, "Environment", At::Top(kFit)}, line);
    confirmation.summaryText = AddLabel({summary, "Mail", At::Top(kFit)}, line);
    // Tags typed into a message are then displayed as they were typed. The environment line is a
    // separate label because its colour does need markup.
    confirmation.summaryText->SetLiteral(true);
    confirmation.resultText = AddLabel({panel.body, "Result", At::Top(56)}, kHeading);

    Widget& buttons = AddRow({panel.body, "Buttons", At::Top(kTouchSize)});
    confirmation.cancelButton = AddButton({buttons, "Cancel"}, ButtonColor::Red, "Cancel");
    confirmation.sendButton = AddButton({buttons, "Confirm"}, ButtonColor::Green, "Send");
}

} // namespace plink
