#pragma once

#include "engine/scene/Component.h"
#include "services/mail/MailObject.h"

namespace plink {

class Image;
class UI_Button;
class UI_Mail;
class UI_TextmeshWithUnderlay;

// One mail on the inbox screen: its reward, its sender if it has one, its message and how long it still lasts.
class UI_Mail_ItemBar : public Component {
public:
    static void Build(SceneObject& root);
    // "3 days left": in the largest unit of which a whole one is left.
    static std::string GetTimeLeft(int totalSeconds);

    void Init(const MailObject& mail, UI_Mail& parent, int index);
    // Through the screen. A reward that cannot be granted leaves the mail unclaimed.
    void ClaimReward();
    // While its claim is under way, the button cannot be pressed.
    void SetClaiming(bool isClaiming);

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<Image> m_Icon;
    Handle<UI_TextmeshWithUnderlay> m_TextAmount, m_TextSender, m_TextMessage, m_TextTimeLeft;
    Handle<UI_Button> m_CollectButton;

    MailObject m_Mail;
    Handle<UI_Mail> m_Parent;
    int m_Index = 0;
};

} // namespace plink
