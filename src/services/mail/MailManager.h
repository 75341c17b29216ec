#pragma once

#include "foundation/Singleton.h"
#include "services/mail/MailObject.h"

#include <deque>
#include <unordered_set>

namespace plink {

class UserData;

// The player's inbox in the cloud. It downloads the list, brings its messages into the player's language, switches the
// HUD's mail mark on, and rewrites the list without the claimed and expired mails.
//
// Requests are served one at a time, in the order made, and each is answered. The admin console writes to the same
// list, so every write here starts from a read that has just succeeded.
//
// A mail is paid once the cloud has acknowledged the list without it, so that it is paid at most once whatever the
// network does, and a restore on a wiped device finds it either in the list or paid. The mails that are on their way
// out are kept on the device meanwhile: the next read of the list tells which of them went, and those are paid then,
// after a kill or a write whose answer was lost.
class MailManager : public Singleton<MailManager> {
public:
    struct ClaimResult {
        // The ids of the mails that were paid.
        std::vector<std::string> paid;
        // Those that can no longer be claimed: expired, claimed before, or gone from the cloud's list.
        std::vector<std::string> gone;
        // False when the cloud's list could not be read or did not take the list without the mails: none of them is
        // paid now.
        bool isStored = true;
    };
    using ProcessMailList = Callback<const MailList&>;
    using ProcessClaim = Callback<const ClaimResult&>;
    enum class GetMailStat { NONE, DOWNLOADING, COMPLETED };

    // Seconds of play between two checks for new mail.
    static constexpr float COOLDOWN_TIMER = 120.0f;
    // Mails paid in one frame, so that no inbox is too large for a frame.
    static constexpr int kClaimsPerFrame = 500;

    // False for a player without an id and on a permanently offline device.
    static bool PlayerHasInbox();
    // The ids of the mails claimed on this device, for looking up many mails.
    static std::unordered_set<std::string> ClaimedMailIds();

    void Init(UserData& user);
    // The list is empty when it could not be read.
    void GetMailList(const std::string& uid, ProcessMailList action);
    // Takes the mails of either kind out of the cloud's list.
    void UpdateMailList(const std::string& uid, bool hasExpiredMail, bool isMailClaimed);
    // Takes the mails of those ids out of the cloud's list and pays them, as the list has them, once the cloud has
    // acknowledged it. A reward that cannot be granted leaves its mail in the list.
    void ClaimMails(const std::string& uid, std::vector<std::string> mailIds, ProcessClaim done);
    // Adds a mail that lasts a week to the player's own inbox.
    void SendLocalMail(RewardTypeEnum type, int amount, const std::string& localisationId,
                       const std::string& technicalName = {});

    // Called every frame by the HUD. It waits while the mail screen is open.
    void CheckMailUpdate();
    void PauseMailUpdate() { m_IsInMailPanel = true; }
    void UnpauseMailUpdate();

    GetMailStat GetState() const { return m_GetMailStat; }

private:
    void Initialise() override { ReportDuplicate(); }
    void OnEnable() override;
    void OnDisable() override;

    void Enqueue(Routine request);
    Routine ServeRequests();
    Routine Deliver(std::string uid, ProcessMailList action);
    Routine Prune(std::string uid, bool hasExpiredMail, bool isMailClaimed);
    Routine Append(MailObject mail);
    Routine Claim(std::string uid, std::vector<std::string> mailIds, ProcessClaim done);
    Routine CheckMailLanguage(std::string uid);
    Routine UpdateMailData(std::string uid, LanguageEnum language);
    Routine CheckForUnreadMail();

    void UploadList(const std::string& uid);
    // Gives whether the cloud acknowledged it.
    Routine StoreList(std::string uid, bool& isStored);
    Routine Download(std::string key, CloudRead& read);
    // A list read for a request also settles the claims that were on their way out of it.
    Routine DownloadList(std::string uid, std::optional<MailInbox>& list, bool isForRequest = true);
    void SettleClaims(const std::string& uid, const MailList& listed);
    // Takes a list just read as the one to show and to write back.
    void Keep(MailInbox inbox);
    void MarkIfUnread(const MailList& mails) const;

    // As last downloaded.
    MailList m_MailList;
    // The entries of that list that cannot be read, which every write puts back.
    std::vector<std::string> m_Unreadable;
    std::deque<Routine> m_Requests;
    GetMailStat m_GetMailStat = GetMailStat::NONE;
    float m_Timer = 0.0f;
    bool m_IsInit = false;
    bool m_IsInMailPanel = false;
    bool m_IsCheckUpdate = false;
    bool m_IsUploading = false;
};

} // namespace plink
