#include "services/mail/MailManager.h"

#include "economy/rewards/RewardLimits.h"
#include "engine/core/Time.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/text/Global_Localisation.h"
#include "foundation/time/TimeUtility.h"
#include "hud/PlayerUIManager.h"
#include "platform/cloud/CloudNames.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/cloud/Connection.h"
#include "player_data/preferences/PlayerPreference.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "services/mail/MailLocalisationObject.h"

namespace plink {

namespace {

constexpr int kLocalMailLifetimeSeconds = 7 * 24 * 60 * 60;

bool CanNameInbox(std::string_view uid) {
    return IsRealId(uid) && IsSafeSegment(uid);
}

const std::string& PlayerId() {
    return UserAccountManager::Instance()->m_UserData.m_UniqueUserID;
}

LanguageEnum PlayerLanguage() {
    return PlayerPreferenceInterface::Instance()->GetLanguagePref();
}

void MarkExpired(MailList& mails) {
    const int now = TimeUtility::GetCurrentTimeStampInSeconds();
    for (MailObject& mail : mails)
        if (mail.IsExpired(now))
            mail.status = MailStatusEnum::EXPIRED;
}

} // namespace

bool MailManager::PlayerHasInbox() {
    return UserAccountManager::HasInstance() && UserAccountManager::Instance()->IsUserDataReady() &&
           !UserAccountManager::Instance()->m_IsPermanentlyOffline && CanNameInbox(PlayerId());
}

std::unordered_set<std::string> MailManager::ClaimedMailIds() {
    std::vector<std::string> ids = PlayerPreference::GetClaimedMail();
    return {std::make_move_iterator(ids.begin()), std::make_move_iterator(ids.end())};
}

void MailManager::OnEnable() {
    RegisterInstance();
    GlobalEvents::OnPlayerDataLoaded.Add(this, &MailManager::Init);
}

void MailManager::OnDisable() {
    GlobalEvents::OnPlayerDataLoaded.Remove(this, &MailManager::Init);
}

void MailManager::Init(UserData& user) {
    Keep({});
    m_IsInit = true;
    m_Timer = 0.0f;
    if (PlayerHasInbox() && PlayerPreference::IsTutorialFinished())
        GetMailList(user.m_UniqueUserID, {this, &MailManager::MarkIfUnread});
}

// --- Requests

void MailManager::GetMailList(const std::string& uid, ProcessMailList action) {
    Enqueue(Deliver(uid, std::move(action)));
}

void MailManager::UpdateMailList(const std::string& uid, bool hasExpiredMail, bool isMailClaimed) {
    Enqueue(Prune(uid, hasExpiredMail, isMailClaimed));
}

void MailManager::SendLocalMail(RewardTypeEnum type, int amount, const std::string& localisationId,
                                const std::string& technicalName) {
    if (IsItemReward(type) && technicalName.empty()) {
        Logging::LogError("[SendLocalMail] Please specify technicalName!");
        return;
    }
    if (!PlayerHasInbox())
        return;
    const int now = TimeUtility::GetCurrentTimeStampInSeconds();
    Enqueue(Append({.mailId = "L" + std::to_string(now),
                    .recipientId = PlayerId(),
                    .rewardType = type,
                    .rewardTechnicalName = technicalName,
                    .rewardAmount = amount,
                    .expiryTimestamp = now + kLocalMailLifetimeSeconds,
                    .messageId = "LOC-" + localisationId,
                    .message = Global_Localisation::GetText(localisationId),
                    .language = PlayerLanguage()}));
}

void MailManager::Enqueue(Routine request) {
    m_Requests.push_back(std::move(request));
    if (m_GetMailStat != GetMailStat::DOWNLOADING)
        StartRoutine(ServeRequests());
}

Routine MailManager::ServeRequests() {
    m_GetMailStat = GetMailStat::DOWNLOADING;
    while (!m_Requests.empty()) {
        const Routine request = std::move(m_Requests.front());
        m_Requests.pop_front();
        co_await request;
    }
    m_GetMailStat = GetMailStat::COMPLETED;
}

Routine MailManager::Deliver(std::string uid, ProcessMailList action) {
    std::optional<MailInbox> inbox;
    co_await DownloadList(uid, inbox);
    Keep(std::move(inbox).value_or(MailInbox()));
    co_await CheckMailLanguage(uid);
    action(m_MailList);
}

Routine MailManager::CheckMailLanguage(std::string uid) {
    MarkExpired(m_MailList);
    const LanguageEnum language = PlayerLanguage();
    const auto needsTranslation = [language](const MailObject& mail) {
        return mail.status != MailStatusEnum::EXPIRED && mail.language != language;
    };
    if (std::ranges::any_of(m_MailList, needsTranslation))
        co_await UpdateMailData(uid, language);
}

// Translates the list, and stores it so that the texts need not be fetched again.
Routine MailManager::UpdateMailData(std::string uid, LanguageEnum language) {
    std::map<std::string, std::string> messages;
    const MailList mails = m_MailList;
    for (const MailObject& mail : mails) {
        if (!IsSafeSegment(mail.messageId))
            continue;
        CloudRead read;
        co_await Download(Connection::GetServerMailLocalisation(mail.messageId), read);
        if (const auto texts = MailLocalisationObject::FromJson(read.text))
            messages[mail.messageId] = texts->GetLocalizedMessage(language);
    }
    if (messages.empty())
        co_return;

    // Mail may have arrived while the texts were fetched.
    std::optional<MailInbox> stored;
    co_await DownloadList(uid, stored);
    if (stored)
        Keep(*stored);
    else
        m_MailList = mails;
    for (MailObject& mail : m_MailList) {
        if (const auto message = messages.find(mail.messageId); message != messages.end()) {
            mail.message = message->second;
            mail.language = language;
        }
    }
    if (stored && m_MailList != stored->mails)
        UploadList(uid);
    MarkExpired(m_MailList);
}

Routine MailManager::Prune(std::string uid, bool hasExpiredMail, bool isMailClaimed) {
    std::optional<MailInbox> inbox;
    co_await DownloadList(uid, inbox);
    Keep(std::move(inbox).value_or(MailInbox()));

    const int now = TimeUtility::GetCurrentTimeStampInSeconds();
    const std::unordered_set<std::string> claimed = ClaimedMailIds();
    const auto goes = [&](const MailObject& mail) {
        return (hasExpiredMail && mail.IsExpired(now)) || (isMailClaimed && claimed.contains(mail.mailId));
    };
    if (std::erase_if(m_MailList, goes) > 0)
        UploadList(uid);
}

Routine MailManager::Append(MailObject mail) {
    std::optional<MailInbox> inbox;
    co_await DownloadList(mail.recipientId, inbox);
    if (!inbox) {
        Logging::LogError("[SendLocalMail] The inbox could not be read, so the mail was not sent.");
        co_return;
    }
    Keep(std::move(*inbox));
    m_MailList.push_back(mail);
    UploadList(mail.recipientId);
}

// --- The periodic check

void MailManager::CheckMailUpdate() {
    const bool isBusy = m_IsCheckUpdate || m_IsInMailPanel || m_GetMailStat == GetMailStat::DOWNLOADING;
    if (!m_IsInit || isBusy || !PlayerHasInbox() || !Connection::Instance()->IsInternetConnected() ||
        !PlayerPreference::IsTutorialFinished())
        return;
    m_Timer += Time::Delta();
    if (m_Timer < COOLDOWN_TIMER)
        return;
    m_Timer = 0.0f;
    StartRoutine(CheckForUnreadMail());
}

void MailManager::UnpauseMailUpdate() {
    m_IsInMailPanel = false;
    m_Timer = 0.0f;
}

Routine MailManager::CheckForUnreadMail() {
    m_IsCheckUpdate = true;
    std::optional<MailInbox> inbox;
    co_await DownloadList(PlayerId(), inbox);
    if (inbox)
        MarkIfUnread(inbox->mails);
    m_IsCheckUpdate = false;
}

// The mail screen clears the mark as it opens, and shows what this would mark.
void MailManager::MarkIfUnread(const MailList& mails) const {
    const int now = TimeUtility::GetCurrentTimeStampInSeconds();
    const std::unordered_set<std::string> claimed = ClaimedMailIds();
    const auto isUnread = [&](const MailObject& mail) {
        return mail.status == MailStatusEnum::PENDING && !mail.IsExpired(now) && mail.HasSoundId() &&
               !claimed.contains(mail.mailId);
    };
    if (!m_IsInMailPanel && PlayerUIManager::HasInstance() && std::ranges::any_of(mails, isUnread))
        PlayerUIManager::Instance()->UpdateMailNotificationIcon(true);
}

// --- Reading and writing

void MailManager::Keep(MailInbox inbox) {
    m_MailList = std::move(inbox.mails);
    m_Unreadable = std::move(inbox.unreadable);
}

void MailManager::UploadList(const std::string& uid) {
    m_IsUploading = true;
    Connection::Instance()->UploadMail(uid, MailListToJson(m_MailList, m_Unreadable),
                                       {this, [this](bool) { m_IsUploading = false; }});
}

Routine MailManager::Download(std::string key, CloudRead& read) {
    const auto answer = std::make_shared<std::optional<CloudRead>>();
    Connection::Instance()->GetObject(key, {this, [answer](const CloudRead& arrived) { *answer = arrived; }});
    co_await Until([&answer] { return answer->has_value(); });
    read = std::move(**answer);
}

// Leaves none when the list is not known.
Routine MailManager::DownloadList(std::string uid, std::optional<MailInbox>& list) {
    if (!CanNameInbox(uid))
        co_return;
    // A read could overtake the write before it, and what it brings would then be written back over that.
    while (m_IsUploading)
        co_await NextFrame();
    CloudRead read;
    co_await Download(Connection::GetServerMailFilename(uid), read);
    list = ReadMailInbox(read);
    if (!list && read.IsFound())
        Logging::LogError("[MailManager] The mail list is not readable.");
}

} // namespace plink
