#include "services/admin/Bucket.h"

#include "engine/core/Random.h"
#include "foundation/Logging.h"
#include "foundation/time/TimeUtility.h"
#include "platform/cloud/CloudNames.h"
#include "player_data/account/UserId.h"
#include "player_data/cloud/Connection.h"
#include "services/admin/Credential.h"
#include "services/admin/MailStruct.h"
#include "services/mail/MailLocalisationObject.h"
#include "services/mail/MailObject.h"

#include <fmt/format.h>

namespace plink {

void Bucket::UploadObject(eHost env, const std::string& filename, std::string content, ProcessUploadData action) {
    const auto finish = [filename, action](const CloudWrite& write) {
        if (!write.succeeded)
            Logging::LogError(fmt::format("[UploadObject] There is an Exception caught when uploading {}: {}", filename,
                                          write.error));
        action(write.succeeded);
    };
    Credential::GetClient(env).Put(filename, std::move(content), {this, finish});
}

void Bucket::GetObject(eHost env, const std::string& filename, ProcessDownloadData processAction) {
    Credential::GetClient(env).Get(filename, std::move(processAction));
}

void Bucket::GetObjectListByLimit(eHost env, const std::string& folder, int maxNumber, ProcessListObject action) {
    GetObjectListByMarkerAndLimit(env, folder, {}, maxNumber, std::move(action));
}

void Bucket::GetObjectListByMarkerAndLimit(eHost env, const std::string& folder, const std::string& marker,
                                           int maxNumber, ProcessListObject action) {
    const std::string prefix = folder + "/";
    const ListQuery query{
        .prefix = prefix, .delimiter = "/", .marker = marker.empty() ? "" : prefix + marker, .limit = maxNumber};
    const auto finish = [action](const CloudListing& page) {
        if (!page.succeeded)
            Logging::LogError("Got Exception! " + page.error);
        action(page.prefixes);
    };
    Credential::GetClient(env).List(query, {this, finish});
}

// --- Mail

std::string Bucket::RandomMailId(char kind) {
    return fmt::format("{}{}{}", kind, TimeUtility::GetCurrentTimeStampInSeconds(), Random::Range(100, 999));
}

void Bucket::UploadMail(const std::string& uid, std::string content, eHost env, ProcessUploadData action) {
    UploadObject(env, Connection::GetServerMailFilename(uid), std::move(content), std::move(action));
}

void Bucket::UploadMailLocalisation(const std::string& messageId, std::string content, eHost env,
                                    ProcessUploadData action) {
    UploadObject(env, Connection::GetServerMailLocalisation(messageId), std::move(content), std::move(action));
}

void Bucket::SendSingleMail(const MailStruct& mail, ProcessUploadData action) {
    const std::optional<int> expiry = MailStruct::ParseExpiry(mail.expiryDatetime);
    if (!expiry || *expiry <= TimeUtility::GetCurrentTimeStampInSeconds() || !IsUserIdShape(mail.recipientId)) {
        Logging::LogError("[SendSingleMail] The recipient or the expiry is not valid.");
        CallLater(0.0f, {this, [action] { action(false); }});
        return;
    }

    const std::string mailId = GetRandomSingleMailId();
    const auto& [en, ja, zh, zhtw, ko, id] = mail.message;
    const MailLocalisationObject texts{
        "MSGID-" + mailId, en, ja, zh, zhtw, ko, id, TimeUtility::GetCurrentTimeStampInSeconds()};
    const MailObject sent{.mailId = mailId,
                          .recipientId = mail.recipientId,
                          .rewardType = mail.rewardType,
                          .rewardTechnicalName = mail.technicalName,
                          .rewardAmount = mail.rewardAmount,
                          .expiryTimestamp = *expiry,
                          .messageId = texts.messageId,
                          .message = en};
    // Without its texts the mail still pays, in English.
    const auto goOn = [this, env = mail.env, sent, action](bool) { AddToMailList(env, sent, action); };
    UploadMailLocalisation(texts.messageId, texts.ToJson(), mail.env, {this, goOn});
}

void Bucket::AddToMailList(eHost env, const MailObject& mail, ProcessUploadData action) {
    const auto rewrite = [this, env, mail, action](const CloudRead& read) {
        std::optional<MailInbox> inbox = ReadMailInbox(read);
        if (!inbox) {
            Logging::LogError("[SendSingleMail] The recipient's mail list cannot be read, and is left as it is.");
            return action(false);
        }
        const int now = TimeUtility::GetCurrentTimeStampInSeconds();
        std::erase_if(inbox->mails, [now](const MailObject& stored) {
            return stored.status != MailStatusEnum::PENDING || stored.IsExpired(now);
        });
        inbox->mails.insert(inbox->mails.begin(), mail);
        UploadMail(mail.recipientId, MailListToJson(inbox->mails, inbox->unreadable), env, action);
    };
    GetObject(env, Connection::GetServerMailFilename(mail.recipientId), {this, rewrite});
}

} // namespace plink
