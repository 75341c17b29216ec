#pragma once

#include "engine/scene/Component.h"
#include "services/admin/MailStruct.h"

namespace plink {

class Button;
class Dropdown;
class Image;
class InputField;
class Text;
class Toggle;

// The composer of one reward mail. It checks every input as it changes, says what is still wrong, and hands a mail that
// passes to the confirmation. Mail always goes to DEVELOPMENT.
class SendMail : public Component {
public:
    static constexpr const char* kName = "SendMail";
    static void Build(SceneObject& root);

    // Resets the amount, the expiry and the messages. An empty id leaves the recipient as it is.
    void Init(std::string_view uid);
    bool IsAllPass() { return !FindProblem(); }
    static bool VerifyMessage(std::string_view txt);

private:
    static constexpr int SEVEN_DAYS = 7 * 24 * 60 * 60;

    void OnEnable() override;
    void OnDisable() override;

    void OnVerifyAllInput();
    void OnComboboxValueChanged();
    void OnExpiryEditEnded();
    void OnSendButtonClicked();
    void OnCloseButtonClicked();

    // The first input that is wrong, in words for the operator.
    std::optional<std::string> FindProblem();
    bool CheckItemID();
    RewardTypeEnum ChosenReward() const;
    std::string ExpiryText() const;
    std::vector<Handle<InputField>> AllInputs() const;

    Handle<Button> closeButton, sendButton;
    Handle<Toggle> envDev;
    Handle<InputField> recipientInput, itemIDInput, amountInput, expiryInput;
    // In the order of MailStruct::kLanguages.
    std::array<Handle<InputField>, MailStruct::kLanguages.size()> m_MessageInputs;
    // Its options are names of reward types.
    Handle<Dropdown> rewardTypeCombobox;
    Handle<SceneObject> m_ItemIDRow;
    Handle<Image> itemIcon;
    Handle<Text> m_ProblemText;

    std::string calculatedExpiryDatetime;
};

} // namespace plink
