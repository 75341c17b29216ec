#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "services/mail/MailManager.h"

#include <unordered_set>

namespace plink {

class Image;
class ScrollView;
class UI_Button;
class UI_Loading;
class UI_Mail_ItemBar;
class UI_TextmeshWithUnderlay;

// The inbox screen: a bar for each mail that can still be claimed. A claim pays once the cloud's list is without the
// mail, and its bar goes then; a claim that the cloud does not take pays nothing, and the player is told. The expired
// mails leave the cloud's list when the screen closes. Without a connection it keeps trying.
class UI_Mail : public Component {
public:
    static void Build(SceneObject& root);

    void Init();
    // Claims the mail at that position, unless it is claimed or being claimed. A reward that cannot be granted leaves
    // it unclaimed.
    void ClaimMail(int index);
    void ClaimAllItem();

private:
    static constexpr float kRetrySeconds = 10.0f;
    // The list shows no more bars at once; the next mails come up as these are claimed.
    static constexpr int kMostBarsShown = 50;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void PopulateMail(const MailList& mailList);
    void ResizeScrollRect();
    void SetNoMail();
    void AddBars();
    void ShowWhatIsLeft();
    void Claim(std::vector<int> indexes);
    void OnClaimed(const std::vector<int>& indexes, const MailManager::ClaimResult& result);
    void TakeOut(int index);
    void ShowStatus(std::string_view textId, std::string_view picture);
    void Close();

    Handle<UI_Button> m_CloseBtn, m_ClaimAllBtn;
    Handle<UI_TextmeshWithUnderlay> m_TextTitle, m_TextLoading;
    // Below the bars: how many mails have none yet.
    Handle<UI_TextmeshWithUnderlay> m_MoreText;
    // Holds the status text and its picture.
    Handle<SceneObject> m_Status;
    Handle<Image> m_StatusIcon;
    Handle<ScrollView> m_ScrollRect;
    ObjectTemplate m_MailItemTemplate;

    // Every mail that can be claimed, and beside each its bar, if it has one yet.
    std::vector<Handle<UI_Mail_ItemBar>> m_ItemList;
    MailList m_MailList;
    // The first mail without a bar.
    int m_NextBar = 0;
    std::string uid;
    int m_TotalClaimed = 0;
    // What the cloud's list still holds and should not.
    bool m_IsMailClaimed = false;
    bool m_HasExpiredMail = false;
    // The positions of the mails whose claim is under way.
    std::unordered_set<int> m_Claiming;
    // Shown while Collect All is under way.
    Handle<UI_Loading> m_Overlay;
    // The seconds to the next try, while offline.
    std::optional<float> m_RetryTime;
};

} // namespace plink
