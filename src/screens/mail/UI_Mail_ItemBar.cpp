/*
 * Fills one inbox bar from a mail and passes its button press on to the screen. Init copies the
 * mail and remembers the screen and the mail's position there; a press hands that position back,
 * so the screen does the claiming and the bar never grants anything itself. Sender and message are
 * flattened and cut to length before they are shown. The button listens only while the bar is
 * enabled.
 */
#include "screens/mail/UI_Mail_ItemBar.h"

#include "engine/core/Utf8.h"
#include "engine/ui/Image.h"
#include "foundation/templates/TemplateDataManager.h"
#include "foundation/time/TimeUtility.h"
#include "hud/Neighbours.h"
#include "hud/widgets/AmountText.h"
#include "hud/widgets/UI_Button.h"
#include "hud/widgets/UI_TextmeshWithUnderlay.h"
#include "screens/mail/UI_Mail.h"

namespace plink {

using hud::Localised;

namespace {

// In characters. Well above what the console sends, and little enough that no mail can swamp the screen.
constexpr std::size_t kLongestSender = 32;
constexpr std::size_t kLongestMessage = 200;

// Cuts by decoded characters and not by bytes, so a Japanese or Chinese text is never split inside
// a character. Line breaks become spaces first. The dots come on top of the limit: with 200
// allowed, a message of 250 characters becomes 200 and three dots, 203 in all, while one of
// exactly 200 stays whole.
std::string AsOneParagraph(std::string_view text, std::size_t longest) {
    std::u32string characters = Utf8::Decode(text);
    std::ranges::replace(characters, U'\n', U' ');
    if (characters.size() > longest)
        characters.replace(longest, characters.npos, U"...");
    return Utf8::Encode(characters);
}

} // namespace

void UI_Mail_ItemBar::OnEnable() {
    m_CollectButton->OnClick({this, &UI_Mail_ItemBar::ClaimReward});
}

// Mirrors OnEnable with the same target and method. Without it, a bar that is switched off and on
// again would register twice, and one press would claim twice.
void UI_Mail_ItemBar::OnDisable() {
    m_CollectButton->OnRemove({this, &UI_Mail_ItemBar::ClaimReward});
}

// The index has to be the mail's position in the screen's list, since ClaimReward sends back
// nothing else.
void UI_Mail_ItemBar::Init(const MailObject& mail, UI_Mail& parent, int index) {
    m_Mail = mail;
    m_Parent = parent;
    m_Index = index;

    m_CollectButton->SetText(Localised("MENU_ACHIEVEMENTS_BUTTON_COLLECT"));
    if (Picture icon = TemplateDataManager::Instance()->GetIconSprite(mail.rewardType, mail.rewardTechnicalName))
        m_Icon->SetPicture(std::move(icon));
    m_TextAmount->SetText(TimesAmountText(mail.rewardAmount));
    // A mail without a sender id hides the line, whatever name it carries.
    m_TextSender->SetActive(mail.senderId != kNoId);
    m_TextSender->SetText(AsOneParagraph(mail.senderName, kLongestSender));
    m_TextMessage->SetText(AsOneParagraph(mail.message, kLongestMessage));
    // Worked out once, from the clock at this moment; the text does not count down while the bar
    // is on show.
    m_TextTimeLeft->SetText(GetTimeLeft(mail.expiryTimestamp - TimeUtility::GetCurrentTimeStampInSeconds()));
}

// The units run from largest to smallest, and the first that fits at least once wins, so their
// order matters. The division rounds down: 180000 seconds are 2 days, 86399 are 23 hours, and 59
// fit no unit and are given as seconds.
std::string UI_Mail_ItemBar::GetTimeLeft(int totalSeconds) {
    static constexpr std::pair<int, std::string_view> kUnits[] = {
        {86400, "MENU_MAIL_DAYSLEFT"}, {3600, "MENU_MAIL_HOURSLEFT"}, {60, "MENU_MAIL_MINSLEFT"}};
    for (const auto& [seconds, textId] : kUnits)
        if (totalSeconds >= seconds)
            return Localised(textId, totalSeconds / seconds);
    return Localised("MENU_MAIL_SECSLEFT", totalSeconds);
}

void UI_Mail_ItemBar::ClaimReward() {
    if (m_Parent)
        m_Parent->ClaimMail(m_Index);
}

void UI_Mail_ItemBar::SetClaiming(bool isClaiming) {
    m_CollectButton->SetInteractable(!isClaiming);
}

} // namespace plink
