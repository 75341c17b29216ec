/*
 * Runs the settings screen: it shows the stored preferences, the account and the connection in the
 * widgets, and answers the buttons. OnEnable sets the ticks and listens for login events,
 * Initialise pauses cloud saving and fills the texts, and OnDestroy lets saving go on. In between,
 * OnFrame watches the connection and repeats the account check until it succeeds. The flags
 * m_IsSetWithInternet and m_HideFacebook carry the result, and together they decide whether the
 * login button can be pressed or the loading text shows.
 */
#include "screens/settings/UI_Settings.h"

#include "economy/income/RudarGenerationManager.h"
#include "engine/core/Time.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/startup/Global_TransitionManager.h"
#include "foundation/time/TimeUtility.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/UI_Panel.h"
#include "hud/widgets/UI_Button.h"
#include "menus/shared/Purchases.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "player_data/cloud/Connection.h"
#include "screens/account/AccountSummary.h"
#include "screens/account/UI_Register.h"
#include "screens/notices/UI_PopupFB.h"
#include "screens/settings/UI_Languages.h"
#include "screens/shared/Dialogs.h"
#include "services/social/SocialNetworkManager.h"

namespace plink {

using namespace screens;
using menus::Preferences;

namespace {

// Shown in place of a save time or a user id that is not available.
constexpr const char* kNoValue = "--";
constexpr int kCheatGems = 1000;
constexpr int kCheatTaps = 99'999'999;

void PlayClick() {
    PlayCue(&SoundMusicManager::PlayUIClick);
}

// Having no Connection instance counts as being offline.
bool IsConnected() {
    return Connection::HasInstance() && Connection::Instance()->IsInternetConnected();
}

bool IsDevelopment() {
    return Connection::HasInstance() && Connection::Instance()->env == eHost::DEVELOPMENT;
}

// Permanent offline mode counts as checked too, so in that mode the login button does not wait for
// save data.
bool IsAccountChecked() {
    return Account().m_LastSaveUserDataReady || Preferences().GetIsPermanentOfflineMode();
}

// The required level itself is enough: if it is 5, level 5 may rename and level 4 may not.
bool CanChangeName() {
    return Account().GetHQLevel() >= Settings().m_TutorialNameChangeLevel;
}

std::string NameChangeRequirement() {
    return menus::RequiresHQLevelText(Settings().m_TutorialNameChangeLevel);
}

} // namespace

void UI_Settings::OnEnable() {
    m_SoundTick->SetActive(Preferences().IsSfxOn());
    m_MusicTick->SetActive(Preferences().IsMusicOn());
    // Each Add has a matching Remove in OnDisable with the same object and method. Keep the pairs
    // alike, or an event would still call the screen after it is disabled.
    GlobalEvents::OnFBLoginSuccessful.Add(this, &UI_Settings::FBLoggedIn);
    GlobalEvents::OnFBLoginCancelled.Add(this, &UI_Settings::FacebookConnectFail);
}

void UI_Settings::OnDisable() {
    GlobalEvents::OnFBLoginSuccessful.Remove(this, &UI_Settings::FBLoggedIn);
    GlobalEvents::OnFBLoginCancelled.Remove(this, &UI_Settings::FacebookConnectFail);
}

void UI_Settings::OnDestroy() {
    Logging::Log("[UI_Settings] Destroy object.");
    // Ends the pause that Initialise began. Skipped when no account manager is left to resume.
    if (UserAccountManager::HasInstance())
        Account().SetPauseCloudSave(false);
}

void UI_Settings::Initialise() {
    Account().SetPauseCloudSave(true);
    LocalizeText();
    m_DevelopmentButtons->SetActive(IsDevelopment());
    // Has to be set before NoInternetFound, which reads it through UpdateSocialButtons.
    m_HideFacebook = !IsAccountChecked();
    NoInternetFound(!IsConnected());
    ShowSocialState();
}

void UI_Settings::LocalizeText() {
    // Below the required level the button shows the requirement instead of its usual text and gets
    // a lock and darker colours. It is not disabled here: a press reaches
    // OnChangeNameButtonClicked, which refuses with the same text.
    const bool canChangeName = CanChangeName();
    m_NameChangeButton->SetText(canChangeName ? Localised("MENU_SETTINGS_BUTTON_NAMECHANGE") : NameChangeRequirement());
    m_NameChangeLock->SetActive(!canChangeName);
    if (!canChangeName) {
        m_NameChangeButton->backingImage->SetColor(Settings().m_DarkenedButtonColor);
        m_NameChangeButton->SetTextColor(Settings().m_DarkenedButtonFontColor);
    }
    m_EnvironmentText->SetText(IsDevelopment() ? "DEVELOPMENT" : "");
    m_EnvironmentText->SetActive(IsDevelopment());
    m_VersionText->SetText("v. " + Platform::GetDevice().AppVersion());
    SetLastCloudSaveDisplay();
}

// --- The cloud and the connection

void UI_Settings::SetLastCloudSaveDisplay() {
    const UserData& lastSave = Account().m_LastSaveUserData;
    // Tested first, so permanent offline mode wins even when save data is ready.
    if (Preferences().GetIsPermanentOfflineMode())
        ShowCloudSave(kNoValue, Localised("LAST_CLOUDSAVE_DISABLEDINFO"));
    // The data is ready, but has no time, when the cloud holds no save yet.
    else if (Account().m_LastSaveUserDataReady && lastSave.m_LastUpdatedTimestamp > 0.0)
        ShowCloudSave(TimeUtility::ToDateText(TimeUtility::GetUnixTimeStampToDateTime(lastSave.m_LastUpdatedTimestamp)),
                      DescribeProgress("LAST_CLOUDSAVE_EXTRAINFO", lastSave));
    else
        ShowCloudSave(Localised("LAST_CLOUDSAVE_NOTREADY"), Localised("LAST_CLOUDSAVE_NOTREADY_DETAILS"));
}

// Writes the user id as well, so the id is refreshed whenever the save text changes. An id that is
// not a real one appears as "--".
void UI_Settings::ShowCloudSave(const std::string& when, const std::string& details) {
    m_LastCloudSaveText->SetText(Localised("LAST_CLOUDSAVE_TEXT", when));
    m_LastCloudSaveDetailsText->SetText(details);
    const std::string& userId = Account().GetUID();
    m_UserIdText->SetText(Localised("USERID_TEXT") + ": " + (IsRealId(userId) ? userId : kNoValue));
}

// Handles both directions: true when the connection is lost, false when it is there. The flag is
// stored first because UpdateSocialButtons reads it.
void UI_Settings::NoInternetFound(bool isNoInternet) {
    m_IsSetWithInternet = !isNoInternet;
    UpdateSocialButtons();
    if (isNoInternet)
        ShowCloudSave(kNoValue, Localised("MENU_NOCONNECTION"));
    else
        SetLastCloudSaveDisplay();
}

void UI_Settings::OnFrame() {
    m_Timer += Time::Delta();
    // The timer goes back to zero only when the connection is found lost. With the limit at 5
    // seconds, the first check comes 5 seconds after opening, further ones follow on every frame
    // while online, and after a loss the next one waits 5 seconds again.
    if (m_Timer < m_TimerCheck || !UserAccountManager::HasInstance())
        return;
    if (m_HideFacebook)
        RetrySocialBlock();
    if (!IsConnected()) {
        m_Timer = 0.0f;
        NoInternetFound(true);
    } else if (!m_IsSetWithInternet) {
        // Runs once for each return of the connection, since this call sets the flag that the
        // branch tests. The social state is asked for again because FBLoggedIn shows no profile
        // while offline.
        NoInternetFound(false);
        ShowSocialState();
    }
}

// OnFrame calls this only once its own wait is over, so the two waits add up: at 5 seconds each,
// the first look at the account comes about 10 seconds after opening, or later if the connection
// was lost meanwhile.
void UI_Settings::RetrySocialBlock() {
    m_TimerCheckFacebook += Time::Delta();
    if (m_TimerCheckFacebook < m_RetryCheck)
        return;
    m_TimerCheckFacebook = 0.0f;
    if (!IsAccountChecked())
        return;
    m_HideFacebook = false;
    // Hands back the connection state already held, which leaves it unchanged but redraws the
    // login button and the save text now that the account is checked.
    NoInternetFound(!m_IsSetWithInternet);
}

// --- The social login

void UI_Settings::UpdateSocialButtons() {
    // Online and checked, the button can be pressed; online and unchecked, the loading text shows;
    // offline, neither.
    m_FacebookButton->SetInteractable(m_IsSetWithInternet && !m_HideFacebook);
    m_LoadingText->SetActive(m_IsSetWithInternet && m_HideFacebook);
}

void UI_Settings::ShowSocialState() {
    if (SocialNetworkManager::HasInstance() && SocialNetworkManager::Instance()->IsLoggedIn())
        FBLoggedIn();
    else
        ShowProfile(false);
}

void UI_Settings::ShowProfile(bool isShown) {
    m_FacebookButton->SetActive(!isShown);
    m_FacebookLoggedInButton->SetActive(isShown);
}

void UI_Settings::FBLoggedIn() {
    // Offline, the connect button takes the place of the profile, and neither picture nor name is
    // requested.
    ShowProfile(IsConnected());
    if (!IsConnected())
        return;
    SocialNetworkManager& social = *SocialNetworkManager::Instance();
    social.GetProfilePicture(m_FacebookLoggedInButton->iconImage);
    social.GetProfileName(m_FacebookLoggedInButton->text);
}

// --- Buttons

void UI_Settings::OnSoundButtonClicked(SceneObject& tick) {
    PlayCue(&SoundMusicManager::PlayUISelect);
    // The tick itself holds the state of the switch. It is flipped first, the preference is copied
    // from it, and the sound manager is told last, when the new value is already stored.
    tick.SetActive(!tick.IsActiveSelf());
    Preferences().SetSfxStatus(tick.IsActiveSelf());
    SoundInterface::Forward(&SoundMusicManager::UpdateSoundSettings);
}

void UI_Settings::OnMusicButtonClicked(SceneObject& tick) {
    PlayCue(&SoundMusicManager::PlayUISelect);
    tick.SetActive(!tick.IsActiveSelf());
    Preferences().SetMusicStatus(tick.IsActiveSelf());
    SoundInterface::Forward(&SoundMusicManager::UpdateMusicSettings);
}

void UI_Settings::OnLangButtonClicked() {
    PlayClick();
    if (auto* languages = UI_Panel::Open<UI_Languages>(PanelEnum::UI_Languages))
        languages->Init();
    else
        Logging::LogError("Failed to create language panel!");
}

void UI_Settings::OnFacebookButtonClicked() {
    PlayClick();
    if (!UI_Panel::Open<UI_PopupFB>(PanelEnum::UI_PopupFB))
        Logging::LogError("Failed to create UI_PopupFB panel!");
}

void UI_Settings::OnChangeNameButtonClicked() {
    // Checked on each press, as the button stays pressable below the level. A refusal opens no
    // panel.
    if (!CanChangeName())
        return menus::Refuse(NameChangeRequirement());
    PlayClick();
    if (auto* popup = UI_Panel::Open<UI_Register>(PanelEnum::UI_Register))
        popup->Initialise(false);
    else
        Logging::LogError("Failed to create UI_Register panel!");
}

void UI_Settings::OnViewPatchNotesButtonClicked() {
    PlayerUIManager::Instance()->OpenPatchNotes({});
}

void UI_Settings::OnLinkDeviceButtonClicked() {
    PlayClick();
}

void UI_Settings::OnPrivacyButtonClicked() {
    // The address is looked up on each press, so it follows the language preference of that
    // moment.
    Platform::GetDevice().OpenUrl(PrivacyPolicyAddress());
}

void UI_Settings::OnTermsOfUseButtonClicked() {
    Platform::GetDevice().OpenUrl(Platform::Settings().web.termsOfUse);
}

void UI_Settings::OnCustomerSupportButtonClicked() {
    Platform::GetDevice().OpenUrl(Platform::Settings().web.support);
}

void UI_Settings::OnFollowUsOnFacebook() {
    Platform::GetDevice().OpenUrl(Platform::Settings().web.socialPage);
}

// --- Development

void UI_Settings::OnReloadButtonClicked() {
    if (IsDevelopment())
        Global_TransitionManager::Instance()->LoadLoadingScene();
}

void UI_Settings::OnShareLinkButtonClicked() {
    if (IsDevelopment())
        SocialNetworkManager::Instance()->ShareToFacebook();
}

void UI_Settings::OnGoogleButtonClicked() {
    PlayClick();
    // The click sound is heard in any environment, but gems and rudar are added only past this
    // check.
    if (!IsDevelopment())
        return;
    DebugAddGems();
    DebugAddRudar(kCheatTaps);
}

void UI_Settings::DebugAddGems() {
    Account().IncrementGems(kCheatGems);
}

void UI_Settings::DebugAddRudar(int multi) {
    RudarGenerationManager::Instance()->GenerateActiveRudar(PlinkNumber(multi));
    GlobalEvents::SendRudarChanged();
}

} // namespace plink
