#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "services/mail/MailObject.h"

namespace plink {

class Image;
class ScrollView;
class UI_Button;
class UI_Mail_ItemBar;
class UI_TextmeshWithUnderlay;

// The inbox screen: a bar for each mail that can still be claimed. A claim pays at once and is remembered on the
// device; the cloud's list is rewritten when the screen closes. Without a connection it keeps trying.
class UI_Mail : public Component {
public:
    static void Build(SceneObject& root);

    void Init();
    // For the bar at that position, once its reward has been granted.
    void ClaimItem(int index);
    void ClaimAllItem();

private:
    static constexpr float kRetrySeconds = 10.0f;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void PopulateMail(const MailList& mailList);
    void ResizeScrollRect();
    void SetNoMail();
    void ShowStatus(std::string_view textId, std::string_view picture);
    void Close();

    Handle<UI_Button> m_CloseBtn, m_ClaimAllBtn;
    Handle<UI_TextmeshWithUnderlay> m_TextTitle, m_TextLoading;
    // Holds the status text and its picture.
    Handle<SceneObject> m_Status;
    Handle<Image> m_StatusIcon;
    Handle<ScrollView> m_ScrollRect;
    ObjectTemplate m_MailItemTemplate;

    // Side by side. A claimed mail keeps its place, without its bar.
    std::vector<Handle<UI_Mail_ItemBar>> m_ItemList;
    MailList m_MailList;
    std::string uid;
    int m_TotalClaimed = 0;
    // What the cloud's list still holds and should not.
    bool m_IsMailClaimed = false;
    bool m_HasExpiredMail = false;
    // The seconds to the next try, while offline.
    std::optional<float> m_RetryTime;
};

} // namespace plink
