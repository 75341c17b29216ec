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
    if (m_RetryTime && (*m_RetryTime -= Time::Delta()) <= 0.0f)
        Init();
}

void UI_Mail::OnDestroy() {
    if (Scenes::IsTearingDown() || !MailManager::HasInstance())
        return;
    if (m_Overlay)
        UI_Panel::Instance()->HideLoadingScreen(m_Overlay);
    if (m_IsMailClaimed || m_HasExpiredMail)
        MailManager::Instance()->UpdateMailList(uid, m_HasExpiredMail, m_IsMailClaimed);
    MailManager::Instance()->UnpauseMailUpdate();
}

void UI_Mail::Close() {
    UI_Panel::Instance()->OnCloseBtnClicked();
}

void UI_Mail::Init() {
    if (!uid.empty())
        return;
    MailManager::Instance()->PauseMailUpdate();
    PlayerUIManager::Instance()->UpdateMailNotificationIcon(false);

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
    m_ItemList.resize(m_MailList.size());

    m_Status->SetActive(false);
    m_ClaimAllBtn->SetInteractable(true);
    ShowWhatIsLeft();
}

// Bars for the first unclaimed mails only: however large the inbox, the screen stays quick to open, scroll and lay out.
void UI_Mail::AddBars() {
    int shown = int(std::ranges::count_if(m_ItemList, [](const auto& bar) { return bool(bar); }));
    for (; m_NextBar < std::ssize(m_MailList) && shown < kMostBarsShown; ++m_NextBar) {
        if (m_MailList[m_NextBar].status == MailStatusEnum::CLAIMED)
            continue;
        auto& bar = *Instantiate(m_MailItemTemplate, &m_ScrollRect->m_Content->Owner())->Get<UI_Mail_ItemBar>();
        bar.Init(m_MailList[m_NextBar], *this, m_NextBar);
        m_ItemList[m_NextBar] = bar;
        ++shown;
    }
    const auto unshown = std::ssize(m_MailList) - m_NextBar;
    m_MoreText->Owner().SetActive(unshown > 0);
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
    m_ClaimAllBtn->SetInteractable(false);
}

bool UI_Mail::ClaimMail(int index) {
    MailObject& mail = m_MailList.at(index);
    if (mail.status == MailStatusEnum::CLAIMED ||
        !hud::Account().GetReward(mail.rewardType, mail.rewardAmount, mail.rewardTechnicalName))
        return false;
    mail.status = MailStatusEnum::CLAIMED;
    m_IsMailClaimed = true;
    ++m_TotalClaimed;
    if (const Handle<UI_Mail_ItemBar> bar = std::exchange(m_ItemList[index], nullptr)) {
        bar->Owner().SetActive(false);
        bar->Owner().Destroy();
    }
    // Collect All stores its claims a batch at a time.
    if (m_ClaimingAll) {
        m_ClaimingAll->push_back(mail.mailId);
        return true;
    }
    // Stored in the frame of the reward, so that a kill loses both or neither.
    PlayerPreference::SetClaimedMail(mail.mailId);
    hud::PlayCue(&SoundMusicManager::PlayUIClick);
    ShowWhatIsLeft();
    return true;
}

void UI_Mail::ClaimAllItem() {
    if (m_ClaimingAll)
        return;
    m_ClaimAllBtn->SetInteractable(false);
    StartRoutine(ClaimAll());
}

// A batch a frame under the loading overlay, so that no inbox is too large for a frame. The list is laid out once.
Routine UI_Mail::ClaimAll() {
    m_Overlay = UI_Panel::Instance()->ShowLoadingScreen(false);
    m_ClaimingAll.emplace();
    int claims = 0;
    for (int index = 0; index < std::ssize(m_MailList); ++index) {
        claims += ClaimMail(index) ? 1 : 0;
        if ((index + 1) % kClaimsPerFrame == 0 && index + 1 < std::ssize(m_MailList)) {
            PlayerPreference::SetClaimedMail(std::exchange(*m_ClaimingAll, {}));
            co_await NextFrame();
        }
    }
    PlayerPreference::SetClaimedMail(*std::exchange(m_ClaimingAll, std::nullopt));
    if (claims > 0)
        hud::PlayCue(&SoundMusicManager::PlayUIClick);
    ShowWhatIsLeft();

    MailManager::Instance()->UpdateMailList(uid, m_HasExpiredMail, true);
    m_IsMailClaimed = m_HasExpiredMail = false;
    UI_Panel::Instance()->HideLoadingScreen(std::exchange(m_Overlay, nullptr));
}

void UI_Mail::ShowWhatIsLeft() {
    AddBars();
    ResizeScrollRect();
    if (m_TotalClaimed == std::ssize(m_MailList))
        SetNoMail();
}

} // namespace plink
