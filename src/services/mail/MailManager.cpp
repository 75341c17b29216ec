#include "services/mail/MailManager.h"

#include "economy/rewards/RewardLimits.h"
#include "engine/core/Time.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/text/Global_Localisation.h"
#include "foundation/time/TimeUtility.h"
#include "foundation/utilities/EnumNames.h"
#include "hud/PlayerUIManager.h"
#include "platform/cloud/CloudAnswers.h"
#include "platform/cloud/CloudNames.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/cloud/Connection.h"
#include "player_data/preferences/PlayerPreference.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "services/mail/MailLocalisationObject.h"

#include <charconv>
#include <limits>
#include <unordered_map>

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

// The mails on their way out of a cloud list, a line each: the id of the list's player, the mail's id, and the
// reward's kind, amount and, for an item, its id. Every field is a safe name or a number, so spaces part them.
std::optional<MailObject> ReadClaimingLine(std::string_view line) {
    const std::vector<std::string_view> fields = Strings::SplitViews(line, " ");
    if (fields.size() < 4 || fields.size() > 5)
        return std::nullopt;
    const std::optional<RewardTypeEnum> type = ParseEnum<RewardTypeEnum>(fields[2]);
    int amount = 0;
    const auto [end, error] = std::from_chars(fields[3].data(), fields[3].data() + fields[3].size(), amount);
    if (!type || error != std::errc() || end != fields[3].data() + fields[3].size())
        return std::nullopt;
    return MailObject{.mailId = std::string(fields[1]),
                      .recipientId = std::string(fields[0]),
                      .rewardType = *type,
                      .rewardTechnicalName = fields.size() == 5 ? std::string(fields[4]) : std::string(),
                      .rewardAmount = amount};
}

// What the device has written down of the mails on their way out. A line that cannot be read may still be a mail
// that has left its list unpaid, so it is neither read nor dropped: every write keeps it as it stands, after the lines
// that can be read.
struct ClaimingRecord {
    MailList mails;
    std::string unreadable;
};

ClaimingRecord ClaimingMails() {
    ClaimingRecord record;
    int unreadable = 0;
    const std::string text = PlayerPreference::GetClaimingMail();
    for (const std::string_view line : Strings::SplitViews(text, "\n", Strings::EmptyPieces::Drop)) {
        if (std::optional<MailObject> mail = ReadClaimingLine(line)) {
            record.mails.push_back(std::move(*mail));
        } else {
            record.unreadable.append(line).push_back('\n');
            ++unreadable;
        }
    }
    if (unreadable > 0)
        Logging::LogWarning(Strings::Format(
            "[MailManager] {0} of the mails on their way out cannot be read; they are left as they are.", unreadable));
    return record;
}

void SetClaimingMails(const ClaimingRecord& record) {
    std::string text;
    for (const MailObject& mail : record.mails) {
        text += mail.recipientId + ' ' + mail.mailId + ' ' + NameOf(mail.rewardType) + ' ' +
                std::to_string(mail.rewardAmount);
        if (!mail.rewardTechnicalName.empty())
            text += ' ' + mail.rewardTechnicalName;
        text += '\n';
    }
    PlayerPreference::SetClaimingMail(text + record.unreadable);
}

// What the device keeps of a mail on its way out: what pays it, and whose list it leaves. Both ids are safe names, and
// so is the id of an item that can be granted.
MailObject Claiming(const MailObject& mail, const std::string& uid) {
    const bool hasItem = IsItemReward(mail.rewardType) && IsSafeSegment(mail.rewardTechnicalName);
    return {.mailId = mail.mailId,
            .recipientId = uid,
            .rewardType = mail.rewardType,
            .rewardTechnicalName = hasItem ? mail.rewardTechnicalName : std::string(),
            .rewardAmount = mail.rewardAmount};
}

// The Gems and the seasonal currency of the mails chosen so far, so that together they fit the balance: a mail that
// has left the list must be grantable.
class Promised {
public:
    bool Take(const MailObject& mail) {
        UserAccountManager& account = *UserAccountManager::Instance();
        if (!account.CanGetReward(mail.rewardType, mail.rewardAmount, mail.rewardTechnicalName))
            return false;
        long long* total = mail.rewardType == RewardTypeEnum::GEMS        ? &m_Gems
                           : mail.rewardType == RewardTypeEnum::SEASONALS ? &m_Seasonals
                                                                          : nullptr;
        if (total == nullptr)
            return true;
        const long long together = *total + mail.rewardAmount;
        if (together > std::numeric_limits<int>::max() ||
            !account.CanGetReward(mail.rewardType, int(together), mail.rewardTechnicalName))
            return false;
        *total = together;
        return true;
    }

private:
    long long m_Gems = 0;
    long long m_Seasonals = 0;
};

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

void MailManager::ClaimMails(const std::string& uid, std::vector<std::string> mailIds, ProcessClaim done) {
    Enqueue(Claim(uid, std::move(mailIds), std::move(done)));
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
        else if (read.IsFound() && !Strings::Trim(read.text).empty())
            Logging::LogWarning("[MailManager] The texts of " + mail.messageId +
                                " cannot be read, so the mail keeps the text that it has.");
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

Routine MailManager::Claim(std::string uid, std::vector<std::string> mailIds, ProcessClaim done) {
    ClaimResult result;
    std::optional<MailInbox> inbox;
    co_await DownloadList(uid, inbox);
    if (!inbox || !PlayerHasInbox() || uid != PlayerId()) {
        result.isStored = false;
        done(result);
        co_return;
    }
    Keep(std::move(*inbox));

    // As the list has them now, which may not be as they were shown.
    const int now = TimeUtility::GetCurrentTimeStampInSeconds();
    std::unordered_set<std::string> claimed = ClaimedMailIds();
    MailList chosen;
    {
        std::unordered_map<std::string_view, const MailObject*> listed;
        for (const MailObject& mail : m_MailList)
            listed.try_emplace(mail.mailId, &mail);
        Promised promised;
        for (const std::string& id : mailIds) {
            const auto found = listed.find(id);
            if (found == listed.end() || claimed.contains(id) || found->second->IsExpired(now) ||
                found->second->status == MailStatusEnum::CLAIMED || !found->second->HasSoundId()) {
                result.gone.push_back(id);
            } else if (promised.Take(*found->second)) {
                chosen.push_back(Claiming(*found->second, uid));
                claimed.insert(id);
            }
        }
    }
    if (chosen.empty()) {
        done(result);
        co_return;
    }
    // Nothing else changes the record while a request is served.
    const ClaimingRecord before = ClaimingMails();
    ClaimingRecord claiming = before;
    claiming.mails.insert(claiming.mails.end(), chosen.begin(), chosen.end());
    SetClaimingMails(claiming);
    // The device has them before the cloud's list loses them.
    co_await NextFrame();

    // The mails claimed before, which an earlier write did not take out, go too.
    std::erase_if(m_MailList, [&claimed](const MailObject& mail) { return claimed.contains(mail.mailId); });
    bool isStored = false;
    co_await StoreList(uid, isStored);
    if (!isStored) {
        Logging::LogWarning("[MailManager] The cloud did not take the mail list, so its mails are not paid.");
        result.isStored = false;
        done(result);
        co_return;
    }

    // Each batch is paid and remembered as claimed in one frame, so that a kill loses both or neither. A mail that
    // cannot be granted after all, as when a balance has filled meanwhile, stays on its way out, for the next read.
    MailList unpaid;
    for (std::size_t first = 0; first < chosen.size(); first += kClaimsPerFrame) {
        if (first > 0)
            co_await NextFrame();
        std::vector<std::string> batch;
        for (std::size_t index = first; index < std::min(first + kClaimsPerFrame, chosen.size()); ++index) {
            const MailObject& mail = chosen[index];
            if (UserAccountManager::Instance()->GetReward(mail.rewardType, mail.rewardAmount, mail.rewardTechnicalName))
                batch.push_back(mail.mailId);
            else
                unpaid.push_back(mail);
        }
        PlayerPreference::SetClaimedMail(batch);
        result.paid.insert(result.paid.end(), batch.begin(), batch.end());
    }
    claiming = before;
    claiming.mails.insert(claiming.mails.end(), unpaid.begin(), unpaid.end());
    SetClaimingMails(claiming);
    done(result);
}

// A mail on its way out that the list still has did not leave it, and can be claimed again; one that the list no
// longer has left it, and is paid now unless it was paid before, or kept for a later read if it cannot be granted yet.
void MailManager::SettleClaims(const std::string& uid, const MailList& listed) {
    ClaimingRecord claiming = ClaimingMails();
    if (claiming.mails.empty() || !PlayerHasInbox() || uid != PlayerId())
        return;
    std::unordered_set<std::string> claimed = ClaimedMailIds();
    std::unordered_set<std::string_view> stillListed;
    for (const MailObject& mail : listed)
        stillListed.insert(mail.mailId);
    std::vector<std::string> paid;
    std::erase_if(claiming.mails, [&](const MailObject& mail) {
        if (mail.recipientId != uid)
            return false;
        if (stillListed.contains(mail.mailId) || claimed.contains(mail.mailId))
            return true;
        Logging::Log("[MailManager] Paying a mail that left the list unanswered: " + mail.mailId);
        if (!UserAccountManager::Instance()->GetReward(mail.rewardType, mail.rewardAmount, mail.rewardTechnicalName))
            return false;
        claimed.insert(mail.mailId);
        paid.push_back(mail.mailId);
        return true;
    });
    PlayerPreference::SetClaimedMail(paid);
    SetClaimingMails(claiming);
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
    co_await DownloadList(PlayerId(), inbox, false);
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

Routine MailManager::StoreList(std::string uid, bool& isStored) {
    const auto answer = std::make_shared<std::optional<bool>>();
    m_IsUploading = true;
    Connection::Instance()->UploadMail(uid, MailListToJson(m_MailList, m_Unreadable),
                                       {this, [this, answer](bool stored) {
                                            m_IsUploading = false;
                                            *answer = stored;
                                        }});
    co_await Until([&answer] { return answer->has_value(); });
    isStored = **answer;
}

Routine MailManager::Download(std::string key, CloudRead& read) {
    const auto answer = std::make_shared<std::optional<CloudRead>>();
    Connection::Instance()->GetObject(key, {this, [answer](const CloudRead& arrived) { *answer = arrived; }});
    co_await Until([&answer] { return answer->has_value(); });
    read = std::move(**answer);
}

// Leaves none when the list is not known.
Routine MailManager::DownloadList(std::string uid, std::optional<MailInbox>& list, bool isForRequest) {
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
    if (list && isForRequest)
        SettleClaims(uid, list->mails);
}

} // namespace plink
