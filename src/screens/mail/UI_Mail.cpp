/*
 * Loads the player's inbox, lists the mails that can be claimed and takes them out once their
 * claim is answered. Init fetches the list, PopulateMail filters it, and AddBars makes bars for
 * part of it. Single claims and claiming all both go through Claim and OnClaimed. The mail list
 * and the bar list run in parallel, and an index into them stays good for the screen's life,
 * because claimed mails are marked and not erased.
 */
#include "screens/mail/UI_Mail.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "foundation/time/TimeUtility.h"
#include "hud/Neighbours.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/UI_Loading.h"
#include "hud/panels/UI_Panel.h"
#include "hud/widgets/UI_Button.h"
#include "hud/widgets/UI_TextmeshWithUnderlay.h"
#include "player_data/cloud/Connection.h"
#include "player_data/preferences/PlayerPreference.h"
#include "screens/mail/UI_Mail_ItemBar.h"
#include "services/mail/MailManager.h"

namespace plink {

using hud::Localised;

void UI_Mail::OnEnable() {
    m_CloseBtn->OnClick({this, &UI_Mail::Close});
    m_ClaimAllBtn->OnClick({this, &UI_Mail::ClaimAllItem});
    PlayerUIManager::Instance()->m_MailOpen = true;
}

void UI_Mail::OnDisable() {
    // Takes back what OnEnable hooked up, so that enabling the screen again does not hook the
    // buttons twice.
    m_CloseBtn->OnRemove({this, &UI_Mail::Close});
    m_ClaimAllBtn->OnRemove({this, &UI_Mail::ClaimAllItem});
    if (PlayerUIManager::HasInstance())
        PlayerUIManager::Instance()->m_MailOpen = false;
}

void UI_Mail::OnStart() {
    m_TextTitle->SetText(Localised("MENU_MAIL_TITLE"));
    m_ClaimAllBtn->SetText(Localised("MENU_REWARDS_BUTTON_COLLECT"));
}

void UI_Mail::OnFrame() {
    // The time is set only while offline. Without it nothing is counted, and once it runs out Init
    // tries again.
    if (m_RetryTime && (*m_RetryTime -= Time::Delta()) <= 0.0f)
        Init();
}

void UI_Mail::OnDestroy() {
    // While the scenes are torn down the managers may be gone, so nothing is sent or hidden then.
    if (Scenes::IsTearingDown() || !MailManager::HasInstance())
        return;
    // The screen can go while a claim is still unanswered, and the overlay would otherwise stay
    // up.
    if (m_Overlay)
        UI_Panel::Instance()->HideLoadingScreen(m_Overlay);
    // Passes on a clean-up of the inbox that is still owed. OnClaimed clears both flags when it
    // has sent one, so the same clean-up is not sent again.
    if (m_IsMailClaimed || m_HasExpiredMail)
        MailManager::Instance()->UpdateMailList(uid, m_HasExpiredMail, m_IsMailClaimed);
    // Lifts the pause that Init asked for.
    MailManager::Instance()->UnpauseMailUpdate();
}

void UI_Mail::Close() {
    UI_Panel::Instance()->OnCloseBtnClicked();
}

void UI_Mail::Init() {
    // The uid is filled in only when a fetch starts, so this stops a second fetch but lets the
    // offline retries through.
    if (!uid.empty())
        return;
    MailManager::Instance()->PauseMailUpdate();
    PlayerUIManager::Instance()->UpdateMailNotificationIcon(false);

    // Cleared before the check, so that the countdown goes on only if the player turns out to be
    // offline still.
    m_RetryTime.reset();
    if (!Connection::Instance()->IsInternetConnected()) {
        ShowStatus("MENU_NOCONNECTION", "UI/UIAssets/HUD/Offline");
        m_RetryTime = kRetrySeconds;
    } else if (!MailManager::PlayerHasInbox()) {
        SetNoMail();
    } else {
        ShowStatus("MENU_MAIL_LOADING", "UI/UIAssets/HUD/Hourglass");
        uid = hud::Account().GetUID();
        MailManager::Instance()->GetMailList(uid, {this, &UI_Mail::PopulateMail});
    }
}

// Sorts the inbox. Expired mails and those already claimed on this device are left out and flag a
// clean-up; of the rest, mails with a usable id that are not marked claimed are listed, and a
// repeated id counts only the first time.
void UI_Mail::PopulateMail(const MailList& mailList) {
    const int now = TimeUtility::GetCurrentTimeStampInSeconds();
    const std::unordered_set<std::string> claimed = MailManager::ClaimedMailIds();
    std::unordered_set<std::string> listed;
    for (const MailObject& mail : mailList) {
        if (mail.IsExpired(now)) {
            m_HasExpiredMail = true;
        } else if (claimed.contains(mail.mailId)) {
            // An earlier rewrite has not reached the cloud, from where another device could claim the mail again.
            m_IsMailClaimed = true;
        } else if (mail.HasSoundId() && mail.status != MailStatusEnum::CLAIMED && listed.insert(mail.mailId).second) {
            m_MailList.push_back(mail);
        }
    }
    // Gives each mail an empty bar handle; AddBars fills in those that get a bar.
    m_ItemList.resize(m_MailList.size());

    m_Status->SetActive(false);
    // Must come before ShowWhatIsLeft: with an empty list, 0 claimed equals 0 mails, and SetNoMail
    // switches the button off again.
    m_ClaimAllBtn->SetInteractable(true);
    ShowWhatIsLeft();
}

// Bars for the first unclaimed mails only: however large the inbox, the screen stays quick to open, scroll and lay out.
void UI_Mail::AddBars() {
    // Counts the bars still standing, since TakeOut empties the handle of a bar it removes.
    int shown = int(std::ranges::count_if(m_ItemList, [](const auto& bar) { return bool(bar); }));
    // The position carries over between calls. If three bars were taken out of a full list, the
    // next three unclaimed mails get theirs.
    for (; m_NextBar < std::ssize(m_MailList) && shown < kMostBarsShown; ++m_NextBar) {
        // Claiming all covers mails without a bar too, so one further down may be gone before its
        // turn comes.
        if (m_MailList[m_NextBar].status == MailStatusEnum::CLAIMED)
            continue;
        auto& bar = *Instantiate(m_MailItemTemplate, &m_ScrollRect->m_Content->Owner())->Get<UI_Mail_ItemBar>();
        bar.Init(m_MailList[m_NextBar], *this, m_NextBar);
        // A mail can get its bar while its claim is still running, and that bar has to wait like
        // the others.
        bar.SetClaiming(m_Claiming.contains(m_NextBar));
        m_ItemList[m_NextBar] = bar;
        ++shown;
    }
    const auto unshown = std::ssize(m_MailList) - m_NextBar;
    m_MoreText->Owner().SetActive(unshown > 0);
    // Keeps the note on the remaining mails below the bars just added.
    m_MoreText->Owner().SetAsLastSibling();
    if (unshown > 0)
        m_MoreText->SetText(Localised("MENU_MAIL_MORE", unshown));
}

// The list's layout gives it its height.
void UI_Mail::ResizeScrollRect() {
    m_ScrollRect->SetVerticalPosition(1.0f);
}

void UI_Mail::SetNoMail() {
    ShowStatus("MENU_MAIL_NO_MAIL", "UI/UIAssets/HUD/Mail");
}

void UI_Mail::ShowStatus(std::string_view textId, std::string_view picture) {
    m_Status->SetActive(true);
    m_TextLoading->SetText(Localised(textId));
    m_StatusIcon->SetPicture(picture);
    // With a status on show there is nothing to claim. PopulateMail switches the button on again.
    m_ClaimAllBtn->SetInteractable(false);
}

void UI_Mail::ClaimMail(int index) {
    // A mail whose claim is running is skipped, so that a second press does not send it again.
    if (m_MailList.at(index).status != MailStatusEnum::CLAIMED && !m_Claiming.contains(index))
        Claim({index});
}

void UI_Mail::ClaimAllItem() {
    // The overlay also serves as the sign that claiming all is under way.
    if (m_Overlay)
        return;
    std::vector<int> indexes;
    // Goes through the whole list, not just the mails with bars, and leaves out those in a running
    // claim.
    for (int index = 0; index < std::ssize(m_MailList); ++index) {
        if (m_MailList[index].status != MailStatusEnum::CLAIMED && !m_Claiming.contains(index))
            indexes.push_back(index);
    }
    m_ClaimAllBtn->SetInteractable(false);
    m_Overlay = UI_Panel::Instance()->ShowLoadingScreen(false);
    Claim(std::move(indexes));
}

// The bars wait, not to be claimed twice, until the inbox has the claim stored in the cloud and paid.
void UI_Mail::Claim(std::vector<int> indexes) {
    std::vector<std::string> ids;
    ids.reserve(indexes.size());
    for (const int index : indexes) {
        m_Claiming.insert(index);
        // Mails beyond the bars shown have an empty handle.
        if (m_ItemList[index])
            m_ItemList[index]->SetClaiming(true);
        ids.push_back(m_MailList[index].mailId);
    }
    // The indexes are copied into the answer, which may come after this method has returned.
    const auto answer = [this, indexes](const MailManager::ClaimResult& result) { OnClaimed(indexes, result); };
    MailManager::Instance()->ClaimMails(uid, std::move(ids), {this, answer});
}

void UI_Mail::OnClaimed(const std::vector<int>& indexes, const MailManager::ClaimResult& result) {
    // Mails that were paid and mails that are gone both leave the list. The views point into the
    // result, so the set must not outlive this call.
    std::unordered_set<std::string_view> out(result.paid.begin(), result.paid.end());
    out.insert(result.gone.begin(), result.gone.end());
    for (const int index : indexes) {
        // A mail that was neither paid nor gone is released and can be claimed again.
        m_Claiming.erase(index);
        if (out.contains(m_MailList[index].mailId))
            TakeOut(index);
        else if (m_ItemList[index])
            m_ItemList[index]->SetClaiming(false);
    }
    if (!result.paid.empty())
        hud::PlayCue(&SoundMusicManager::PlayUIClick);
    if (!result.isStored)
        PlayerUIManager::Instance()->AddErrorMessage(Localised("MENU_MAIL_NOT_COLLECTED"), true);

    if (m_Overlay) {
        // Empties the handle as it hides the overlay, so that all can be claimed again and
        // OnDestroy does not hide it a second time.
        UI_Panel::Instance()->HideLoadingScreen(std::exchange(m_Overlay, nullptr));
        if (m_HasExpiredMail || m_IsMailClaimed)
            MailManager::Instance()->UpdateMailList(uid, m_HasExpiredMail, m_IsMailClaimed);
        m_IsMailClaimed = m_HasExpiredMail = false;
        m_ClaimAllBtn->SetInteractable(true);
    }
    // Follows the switching on of the button, because it switches it off again when no mail is
    // left.
    ShowWhatIsLeft();
}

void UI_Mail::TakeOut(int index) {
    m_MailList[index].status = MailStatusEnum::CLAIMED;
    ++m_TotalClaimed;
    // The handle is emptied along with the removal, so AddBars sees a free place and can fill it
    // with the next mail.
    if (const Handle<UI_Mail_ItemBar> bar = std::exchange(m_ItemList[index], nullptr)) {
        bar->Owner().SetActive(false);
        bar->Owner().Destroy();
    }
}

void UI_Mail::ShowWhatIsLeft() {
    AddBars();
    ResizeScrollRect();
    // Also holds for a list that was empty from the start.
    if (m_TotalClaimed == std::ssize(m_MailList))
        SetNoMail();
}

} // namespace plink
