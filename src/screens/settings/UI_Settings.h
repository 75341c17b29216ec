#pragma once

#include "engine/scene/Component.h"

namespace plink {

class PlinkNumber;
class UI_Button;
class UI_TextmeshWithUnderlay;
class Widget;

// The settings screen: the sound and music switches, the language, the town's name, the social login, and what the
// cloud last saved. Nothing is uploaded while it is open, so that the account holds still while it is linked or moved.
// A link whose address the deployment has not set is left out.
class UI_Settings : public Component {
public:
    static void Build(SceneObject& root);

    void Initialise();
    void LocalizeText();
    void SetLastCloudSaveDisplay();
    void NoInternetFound(bool isNoInternet);

    void OnSoundButtonClicked(SceneObject& tick);
    void OnMusicButtonClicked(SceneObject& tick);
    void OnLangButtonClicked();
    void OnFacebookButtonClicked();
    void OnChangeNameButtonClicked();
    void OnViewPatchNotesButtonClicked();
    void OnLinkDeviceButtonClicked();
    void OnPrivacyButtonClicked();
    void OnTermsOfUseButtonClicked();
    void OnCustomerSupportButtonClicked();
    void OnFollowUsOnFacebook();

    // These three act only in the DEVELOPMENT environment.
    void OnReloadButtonClicked();
    void OnShareLinkButtonClicked();
    void OnGoogleButtonClicked();

private:
    // UI_SettingsView.cpp
    void BuildPreferences(Widget& body);
    void BuildAccount(Widget& body);
    void BuildLinks(Widget& body);
    void BuildDevelopmentButtons(Widget& body);
    void BuildFooter(Widget& body);

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    void RetrySocialBlock();
    void UpdateSocialButtons();
    void ShowSocialState();
    void ShowProfile(bool isShown);
    void FBLoggedIn();
    void FacebookConnectFail() { ShowProfile(false); }
    void ShowCloudSave(const std::string& when, const std::string& details);
    static void DebugAddGems();
    static void DebugAddRudar(int multi);

    Handle<SceneObject> m_SoundTick, m_MusicTick, m_NameChangeLock, m_DevelopmentButtons;
    Handle<UI_Button> m_NameChangeButton, m_FacebookButton, m_FacebookLoggedInButton;
    Handle<UI_TextmeshWithUnderlay> m_LoadingText, m_LastCloudSaveText, m_LastCloudSaveDetailsText;
    Handle<UI_TextmeshWithUnderlay> m_UserIdText, m_VersionText, m_EnvironmentText;

    // Seconds since the screen opened, or since the connection was last found lost.
    float m_Timer = 0.0f;
    float m_TimerCheck = 5.0f;
    float m_TimerCheckFacebook = 0.0f;
    float m_RetryCheck = 5.0f;
    bool m_IsSetWithInternet = false;
    // The social buttons wait until the cloud has said whose account this is.
    bool m_HideFacebook = false;
};

} // namespace plink
