#include "screens/account/UI_TransferAccount.h"

#include "engine/core/Time.h"
#include "foundation/Logging.h"
#include "foundation/startup/Global_TransitionManager.h"
#include "foundation/time/TimeUtility.h"
#include "foundation/utilities/EnumNames.h"
#include "hud/panels/UI_Loading.h"
#include "hud/panels/UI_Panel.h"
#include "hud/widgets/UI_Button.h"
#include "platform/Platform.h"
#include "player_data/cloud/Connection.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "screens/shared/Dialogs.h"
#include "services/social/SocialNetworkManager.h"

namespace plink {

using namespace screens;

namespace {

Connection& Gateway() {
    return *Connection::Instance();
}

// False when the disk refuses, and the changes wait for a later commit.
bool StorePreferencesNow() {
    PlayerPreferenceInterface::Instance()->FlushQueuedWrites();
    return Platform::Commit();
}

} // namespace

void UI_TransferAccount::Init(const SocialStructure& socialAccount, std::string currentUserId, std::string currentUdid,
                              const UserData& cloudData, std::string tokenString, int expiryTimestamp) {
    if (cloudData.m_UniqueUserID == kNoId)
        Logging::LogError("[UI_TransferAccount][Init] CloudData.m_UniqueUserID isn't set yet! Please set it!");
    m_SocialAccount = socialAccount;
    m_CurrentUserId = std::move(currentUserId);
    m_CurrentUdid = std::move(currentUdid);
    m_CloudData = cloudData;
    m_CloudData.SetSocialLogin(SocialNetworkEnum::FACEBOOK, socialAccount.sid);
    m_CloudData.m_Udid = m_CurrentUdid;
    m_Token = std::move(tokenString);
    m_ExpiryTimestamp = expiryTimestamp;
    m_IsBlockUpdate = false;

    if (socialAccount.uid == m_CurrentUserId)
        m_Scenario = ScenarioEnum::SAME_USERID_AND_DIFF_UDID;
    else if (socialAccount.udid == m_CurrentUdid)
        m_Scenario = ScenarioEnum::DIFF_USERID_AND_SAME_UDID;
    else
        m_Scenario = ScenarioEnum::DIFF_USERID_AND_DIFF_UDID;
    ShowScenario();
    ShowComparison();
    ToggleButtonInteractable(true);
}

void UI_TransferAccount::ToggleButtonInteractable(bool isInteractable) {
    m_YesButton->SetInteractable(isInteractable);
    m_NoButton->SetInteractable(isInteractable);
}

// --- Ways out

void UI_TransferAccount::OnFrame() {
    m_Wait -= Time::Delta();
    if (m_IsBlockUpdate || m_Wait > 0.0f || !Connection::HasInstance())
        return;
    m_Wait = kConnectionCheckSeconds;
    if (Gateway().IsInternetConnected())
        return;
    Logging::Log("NO INTERNET CONNECTION FOUND! Roll back all changes T_T");
    if (m_Steps.empty())
        GiveUp("POPUP_TRANSFERACC_NOINTERNET");
    else
        InternalFail();
}

void UI_TransferAccount::OnNoButtonClicked() {
    GiveUp("POPUP_TRANSFERACC_CANCEL");
}

void UI_TransferAccount::InternalFail() {
    GiveUp("POPUP_TRANSFERACC_FAIL");
}

void UI_TransferAccount::GiveUp(std::string_view messageId) {
    Stop();
    SocialNetworkManager::Instance()->CancelLogin();
    UI_Panel::Instance()->ClosePanel(Owner());
    if (!ShowNotice("POPUP_TRANSFERACC_TITLE", messageId))
        Logging::LogError("[UI_TransferAccount] Fail to create POPUP to display error.");
}

void UI_TransferAccount::Stop() {
    m_IsBlockUpdate = true;
    ToggleButtonInteractable(false);
    UI_Panel::Instance()->HideLoadingScreen(m_Loading);
}

// --- The transfer

void UI_TransferAccount::OnYesButtonClicked() {
    using Self = UI_TransferAccount;
    // The user file comes late: once it names this device, the old one stops uploading.
    static constexpr Step kFromAnotherDevice[] = {&Self::ReadOldDeviceLink,   &Self::LinkThisDevice,
                                                  &Self::ReplaceSocialRecord, &Self::UploadUserFile,
                                                  &Self::UpdateUserRecord,    &Self::FinishAsStoredAccount};
    static constexpr Step kOnThisDevice[] = {&Self::LinkThisDevice, &Self::FinishAsStoredAccount};
    if (m_Scenario == ScenarioEnum::DIFF_USERID_AND_SAME_UDID)
        m_Steps = kOnThisDevice;
    else
        m_Steps = kFromAnotherDevice;
    ToggleButtonInteractable(false);
    m_Loading = UI_Panel::Instance()->ShowLoadingScreen(false);
    RunNextStep(true);
}

// A request that times out answers as failed, and none is sent that the database would leave unanswered.
void UI_TransferAccount::RunNextStep(bool hasSucceeded) {
    if (m_IsBlockUpdate || !Connection::HasInstance())
        return;
    const Step step = m_Steps.front();
    const bool needsCloud = m_Steps.size() > 1;
    if (!hasSucceeded || (needsCloud && !Gateway().IsCloudAvailable()))
        return InternalFail();
    m_Steps = m_Steps.subspan(1);
    (this->*step)();
}

// The old device may have gone on to another account since, whose link is not this transfer's to remove.
void UI_TransferAccount::ReadOldDeviceLink() {
    if (m_SocialAccount.udid == m_CurrentUdid || !IsSafeSegment(m_SocialAccount.udid))
        return RunNextStep(true);
    Gateway().GetUdidData(m_SocialAccount.udid, {this, [this](const CloudRead& link) {
                                                     m_IsOldDeviceLinked = link.text == m_SocialAccount.uid;
                                                     RunNextStep(!link.IsFailed());
                                                 }});
}

void UI_TransferAccount::LinkThisDevice() {
    // If the transfer goes no further, the save loop or the next start links the device to its own account again. The
    // next start knows that only once it is on the disk: a link sent before would leave a device that the game ends on
    // linked to an account that it does not hold, and so nothing is sent while the disk refuses.
    if (m_Scenario != ScenarioEnum::SAME_USERID_AND_DIFF_UDID) {
        Account().TriggerSaveCloudLinkUdidWithUserId();
        PlayerPreferenceInterface::Instance()->SetIsUdidSaved(false);
        if (!StorePreferencesNow()) {
            Logging::LogWarning("[UI_TransferAccount] The device could not store that a transfer begins.");
            return InternalFail();
        }
    }
    Logging::Log("Upload UDID ---- " + m_CurrentUdid + ".txt .... " + m_SocialAccount.uid);
    Gateway().UpdateUdidData(m_CurrentUdid, m_SocialAccount.uid,
                             {this, [this](bool isSuccess) {
                                  Logging::Log(isSuccess ? "UploadUDID Success!" : "UploadUDID Failed!");
                                  RunNextStep(isSuccess);
                              }});
}

void UI_TransferAccount::ReplaceSocialRecord() {
    Logging::Log("Upload Social...");
    SocialStructure moved = m_SocialAccount;
    moved.udid = m_CurrentUdid;
    moved.timestamp = TimeUtility::GetCurrentTimeStampInSeconds();
    Gateway().UpdateSocialData(SocialNetworkEnum::FACEBOOK, moved.sid, moved, ThenNextStep());
}

void UI_TransferAccount::UploadUserFile() {
    Logging::Log("Upload user...");
    Gateway().UploadObject(Connection::GetServerFilename(SaveFileType::USER, m_SocialAccount.uid),
                           m_CloudData.GetUserDataForServer(), ThenNextStep());
}

void UI_TransferAccount::UpdateUserRecord() {
    const Database::Fields fields{{NameOf(EnumUserStructure::sType), NameOf(SocialNetworkEnum::FACEBOOK)},
                                  {NameOf(EnumUserStructure::sId), m_SocialAccount.sid},
                                  {NameOf(EnumUserStructure::udid), m_CurrentUdid}};
    Gateway().UpdateData(PlinkTable::TableEnum::USER, m_SocialAccount.uid, fields, ThenNextStep());
}

void UI_TransferAccount::FinishAsStoredAccount() {
    // Not awaited: a link that stays behind only offers the account to that device again after a reinstall.
    if (m_IsOldDeviceLinked)
        Gateway().UpdateUdidData(m_SocialAccount.udid, kNoId);
    Stop();
    SocialNetworkManager::Instance()->LoginSuccessful(m_SocialAccount.sid, m_Token, m_ExpiryTimestamp, false);
    // Should the game end before the recovery has begun, the next start finds the account through the device link.
    PlayerPreferenceInterface::Instance()->SetRecoveryModeStatus(RecoveryModeEnum::START);
    Global_TransitionManager::Instance()->LoadLoadingScene(m_SocialAccount.uid, m_CloudData);
}

} // namespace plink
