#include "services/mail/MailObject.h"

#include "platform/cloud/CloudAnswers.h"
#include "platform/cloud/CloudNames.h"
#include "services/mail/MailJson.h"

namespace plink {

namespace {

constexpr auto kMailMembers = [](auto& mail, auto visit) {
    visit("mailId", mail.mailId);
    visit("senderId", mail.senderId);
    visit("senderName", mail.senderName);
    visit("recipientId", mail.recipientId);
    visit("rewardType", mail.rewardType);
    visit("rewardTechnicalName", mail.rewardTechnicalName);
    visit("rewardAmount", mail.rewardAmount);
    visit("expiryTimestamp", mail.expiryTimestamp);
    visit("messageId", mail.messageId);
    visit("status", mail.status);
    visit("message", mail.message);
    visit("language", mail.language);
};

} // namespace

bool MailObject::HasSoundId() const {
    return IsSafeSegment(mailId);
}

std::optional<MailList> ReadMailList(const CloudRead& read) {
    if (read.IsFailed())
        return std::nullopt;
    MailList mails;
    if (Strings::Trim(read.text).empty())
        return mails;

    const Json entries = mail_json::Parse(read.text);
    if (!entries.is_array())
        return std::nullopt;
    for (const Json& entry : entries) {
        std::optional<MailObject> mail = mail_json::Read<MailObject>(entry, kMailMembers);
        if (!mail)
            return std::nullopt;
        mails.push_back(std::move(*mail));
    }
    return mails;
}

std::string MailListToJson(std::span<const MailObject> mails) {
    Json entries = Json::array();
    for (const MailObject& mail : mails)
        entries.push_back(mail_json::Write(mail, kMailMembers));
    return JsonText(entries);
}

} // namespace plink
