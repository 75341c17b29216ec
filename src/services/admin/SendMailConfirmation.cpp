/*
 * Shows a finished mail for a last look, sends it and reports the result. Init must come first, as
 * it stores the mail that both the summary and the send use. Send locks both buttons and passes
 * the mail to the bucket, whose answer arrives in ShowOutcome; AutoClose then leaves by the same
 * path as Cancel.
 */
#include "services/admin/SendMailConfirmation.h"

#include "economy/rewards/RewardLimits.h"
#include "engine/ui/kit/Kit.h"
#include "foundation/Logging.h"
#include "foundation/utilities/EnumNames.h"
#include "services/admin/AdminManager.h"
#include "services/admin/Bucket.h"

#include <fmt/format.h>

namespace plink {

namespace {

constexpr float kOutcomeSeconds = 0.5f;

std::string Summary(const MailStruct& mail) {
    std::string text = fmt::format("RecipientId: \t{}\nRewardType: \t{}\n", mail.recipientId, NameOf(mail.rewardType));
    if (IsItemReward(mail.rewardType))
        text += fmt::format("TechnicalName: \t{}\n", mail.technicalName);
    text +=
        fmt::format("Amount: \t{}\nExpiry Datetime: \t{}\n\n--- MESSAGE ---", mail.rewardAmount, mail.expiryDatetime);
    for (std::size_t i = 0; i < mail.message.size(); ++i)
        text += fmt::format("\n{}: {}", NameOf(MailStruct::kLanguages[i]), mail.message[i]);
    return text;
}

} // namespace

void SendMailConfirmation::OnEnable() {
    cancelButton->OnClicked.Add(this, &SendMailConfirmation::OnCancelButtonClicked);
    sendButton->OnClicked.Add(this, &SendMailConfirmation::OnSendButtonClicked);
}

void SendMailConfirmation::OnDisable() {
    cancelButton->OnClicked.RemoveAll(this);
    sendButton->OnClicked.RemoveAll(this);
}

void SendMailConfirmation::Init(MailStruct mail) {
    m_Mail = std::move(mail);
    // The composer copies the item id whatever the reward, and its hidden row may still hold one
    // from an earlier choice. Clearing it keeps a leftover troop id out of, say, a gem mail.
    if (!IsItemReward(m_Mail.rewardType))
        m_Mail.technicalName.clear();
    itemIcon->Owner().SetActive(IsItemReward(m_Mail.rewardType));
    itemIcon->SetPicture(m_Mail.itemSprite);

    const char* colour = m_Mail.env == eHost::DEVELOPMENT ? "green" : "red";
    m_EnvironmentText->SetText(fmt::format("ENV: \t<color={}>{}</color>", colour, NameOf(m_Mail.env)));
    summaryText->SetText(Summary(m_Mail));
}

void SendMailConfirmation::OnSendButtonClicked() {
    // Locked before the request starts, so that a second press cannot send the mail twice and the
    // panel cannot be cancelled while the answer is pending.
    cancelButton->SetInteractable(false);
    sendButton->SetInteractable(false);
    AdminManager::Instance()->m_Bucket->SendSingleMail(m_Mail, {this, &SendMailConfirmation::ShowOutcome});
}

void SendMailConfirmation::ShowOutcome(bool isSuccess) {
    Logging::Log(std::string("Send Result: ") + (isSuccess ? "True" : "False"));
    resultText->SetText(isSuccess ? "Success!" : "Sent failed..");
    resultText->SetColor(isSuccess ? kit::kGoodInk : kit::kBadInk);
    // Closes after a failure too; the buttons stay locked, so another try starts from the
    // composer.
    StartRoutine(AutoClose());
}

Routine SendMailConfirmation::AutoClose() {
    co_await Seconds(kOutcomeSeconds);
    OnCancelButtonClicked();
}

void SendMailConfirmation::OnCancelButtonClicked() {
    Owner().SetActive(false);
    AdminManager::Instance()->PopPanel(kName);
}

} // namespace plink
