#pragma once

#include "engine/scene/Component.h"
#include "services/admin/MailStruct.h"

namespace plink {

class Button;
class Image;
class Text;

// Sums a composed mail up, sends it, shows the outcome and closes itself. The composer stays open beneath.
class SendMailConfirmation : public Component {
public:
    static constexpr const char* kName = "SendMailConfirmation";
    static void Build(SceneObject& root);

    void Init(MailStruct mail);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnSendButtonClicked();
    void OnCancelButtonClicked();
    void ShowOutcome(bool isSuccess);
    Routine AutoClose();

    // Apart from the summary, which holds typed text and so takes no markup.
    Handle<Text> m_EnvironmentText;
    Handle<Text> summaryText, resultText;
    Handle<Image> itemIcon;
    Handle<Button> cancelButton, sendButton;

    MailStruct m_Mail;
};

} // namespace plink
