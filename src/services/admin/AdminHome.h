#pragma once

#include "engine/scene/Component.h"
#include "player_data/cloud/eHost.h"

namespace plink {

class Button;
class InputField;
class SendMail;
class Text;

// The console's first screen. It opens the mail composer and the download of user files, and lists the user ids of an
// environment into local files, a page at a time.
class AdminHome : public Component {
public:
    static void Build(SceneObject& root);

private:
    // Of a page. It is the most that a store gives.
    static constexpr int maxNumber = 1000;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { Init(); }

    void Init();
    void OnSendMailBtnClicked();
    void OnGetUserIdBtnClicked() { ListAllUserId(eHost::DEVELOPMENT); }
    void OnGetUserIdLIVEBtnClicked() { ListAllUserId(eHost::PRODUCTION); }
    void OnGetDataBtnClicked(eHost env);

    void ListAllUserId(eHost env);
    void RequestPage(eHost env);
    // False when the listing cannot go on from this page.
    bool WriteUserId(const std::vector<std::string>& page, eHost env);
    void SetListing(bool isRunning);

    Handle<InputField> defaultUserId;
    Handle<Button> sendMailBtn;
    Handle<Button> getUserIdDevBtn, getUserIdLiveBtn;
    Handle<Button> getDataDevBtn, getDataLiveBtn;
    Handle<Text> m_ListingStatus;

    Handle<SendMail> sendMail;
    // The last id that the running listing has written, and how many it has.
    std::string nextMarker;
    std::size_t m_TotalListed = 0;
};

} // namespace plink
