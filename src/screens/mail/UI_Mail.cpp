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
    const std::vector<std::string> claimed = PlayerPreference::GetClaimedMail();
    for (const MailObject& mail : mailList) {
        const bool isListedTwice = std::ranges::count(m_MailList, mail.mailId, &MailObject::mailId) > 0;
        if (mail.IsExpired(now)) {
            m_HasExpiredMail = true;
        } else if (std::ranges::count(claimed, mail.mailId)) {
            // An earlier rewrite has not reached the cloud, from where another device could claim the mail again.
            m_IsMailClaimed = true;
        } else if (mail.HasSoundId() && mail.status != MailStatusEnum::CLAIMED && !isListedTwice) {
            auto& bar = *Instantiate(m_MailItemTemplate, &m_ScrollRect->m_Content->Owner())->Get<UI_Mail_ItemBar>();
            bar.Init(mail, *this, int(m_ItemList.size()));
            m_ItemList.emplace_back(bar);
            m_MailList.push_back(mail);
        }
    }

    m_Status->SetActive(false);
    m_ClaimAllBtn->SetInteractable(true);
    if (m_MailList.empty())
        SetNoMail();
    ResizeScrollRect();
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

void UI_Mail::ClaimItem(int index) {
    MailObject& mail = m_MailList.at(index);
    mail.status = MailStatusEnum::CLAIMED;
    PlayerPreference::SetClaimedMail(mail.mailId);
    m_IsMailClaimed = true;
    hud::PlayCue(&SoundMusicManager::PlayUIClick);

    SceneObject& bar = std::exchange(m_ItemList[index], nullptr)->Owner();
    bar.SetActive(false);
    bar.Destroy();
    ResizeScrollRect();
    if (++m_TotalClaimed == std::ssize(m_MailList))
        SetNoMail();
}

void UI_Mail::ClaimAllItem() {
    UI_Panel& panels = *UI_Panel::Instance();
    const Handle<UI_Loading> overlay = panels.ShowLoadingScreen(false);
    for (const Handle<UI_Mail_ItemBar>& bar : m_ItemList)
        if (bar)
            bar->ClaimReward();
    MailManager::Instance()->UpdateMailList(uid, m_HasExpiredMail, true);
    m_IsMailClaimed = m_HasExpiredMail = false;
    panels.HideLoadingScreen(overlay);
}

} // namespace plink
