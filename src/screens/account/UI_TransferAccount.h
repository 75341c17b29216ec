#pragma once

#include "engine/scene/Component.h"
#include "player_data/account/UserData.h"
#include "player_data/cloud/SocialStructure.h"

#include <span>

namespace plink {

class UI_Button;
class UI_Loading;
class UI_TextmeshWithUnderlay;
class Widget;

// Offers to move the account that a social login leads to onto this device. Yes rewrites the cloud's records one after
// another and then reloads the game as that account. Until the last of them has succeeded the device keeps its own
// account untouched, so a transfer that fails or is cut short can simply be made again.
class UI_TransferAccount : public Component {
public:
    // How the social record stands to this device.
    enum class ScenarioEnum { DIFF_USERID_AND_DIFF_UDID, DIFF_USERID_AND_SAME_UDID, SAME_USERID_AND_DIFF_UDID };

    static void Build(SceneObject& root);

    void Init(const SocialStructure& socialAccount, std::string currentUserId, std::string currentUdid,
              const UserData& cloudData, std::string tokenString, int expiryTimestamp);
    void OnYesButtonClicked();
    void OnNoButtonClicked();
    void InternalFail();
    void ToggleButtonInteractable(bool isInteractable);

private:
    using Step = void (UI_TransferAccount::*)();
    struct Comparison {
        Handle<UI_TextmeshWithUnderlay> cloud, current;
    };
    static constexpr float kConnectionCheckSeconds = 3.0f;

    // UI_TransferAccountView.cpp
    void BuildComparison(Widget& body);
    void ShowScenario();
    void ShowComparison();

    void OnFrame() override;
    // Cancels the login, and gives way to a message.
    void GiveUp(std::string_view messageId);
    void Stop();

    void RunNextStep(bool hasSucceeded);
    Callback<bool> ThenNextStep() { return {this, &UI_TransferAccount::RunNextStep}; }
    void ReadOldDeviceLink();
    void LinkThisDevice();
    void ReplaceSocialRecord();
    void UploadUserFile();
    void UpdateUserRecord();
    void FinishAsStoredAccount();

    Handle<UI_TextmeshWithUnderlay> m_DescriptionText, m_WarningText;
    Comparison m_HQLevel, m_Rudar, m_Gems, m_BuildingsOwned, m_TroopsOwned;
    Handle<UI_Button> m_YesButton, m_NoButton;
    Handle<UI_Loading> m_Loading;

    UserData m_CloudData;
    SocialStructure m_SocialAccount;
    std::string m_CurrentUserId, m_CurrentUdid;
    // A credential: never log it.
    std::string m_Token;
    int m_ExpiryTimestamp = -1;
    ScenarioEnum m_Scenario = ScenarioEnum::DIFF_USERID_AND_DIFF_UDID;

    // Those still to come; empty before Yes.
    std::span<const Step> m_Steps;
    bool m_IsOldDeviceLinked = false;
    float m_Wait = kConnectionCheckSeconds;
    // The outcome is settled: late answers are dropped and the connection is no longer watched.
    bool m_IsBlockUpdate = false;
};

} // namespace plink
