#include "hud/PlayerUIManager.h"

#include "economy/income/RudarGenerationManager.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/ui/Widget.h"
#include "hud/Neighbours.h"
#include "hud/panels/UI_Panel.h"
#include "hud/popups/UI_ErrorMessage.h"
#include "hud/popups/UI_Popup.h"
#include "platform/Platform.h"
#include "platform/storage/StorageProblems.h"
#include "services/ads/AdsManager.h"

// Message boxes and floating messages.
namespace plink {

using namespace hud;

namespace {

// Where the floating messages begin, as a share of the screen's height from its bottom: over the island, or at most
// this high below an open panel that would hide them there, clear of the buttons at the foot of the screen.
constexpr float kMessageHeight = 0.72f;
constexpr float kLiftedMessageHeight = 0.145f;
// Beside an open panel: the room that a message takes with a gap on either side, the gap, and as low as a message
// may begin.
constexpr float kMessageRoom = 0.06f;
constexpr float kMessageGap = 0.01f;
constexpr float kLowestMessageHeight = 0.05f;
constexpr float kMessageWidth = 800.0f;

constexpr const char* kOkText = "MENU_REWARDS_OK";
constexpr const char* kYesText = "POPUP_CONFIRMPURCHASE_BUTTON_YES";
constexpr const char* kNoText = "POPUP_CONFIRMPURCHASE_BUTTON_NO";

UI_Popup* NewPopup() {
    return UI_Panel::Open<UI_Popup>(PanelEnum::UI_Popup);
}

bool IsAdReady() {
    return AdsManager::HasInstance() && AdsManager::Instance()->IsAdReady();
}

} // namespace

void PlayerUIManager::CreatePopup(const std::string& title, const std::string& message,
                                  const std::string& confirmBtnText, const std::string& cancelBtnText,
                                  Callback<> confirmAction, Callback<> cancelAction) {
    if (UI_Popup* popup = NewPopup())
        popup->SetupPopup(title, message, confirmBtnText, cancelBtnText, confirmAction, cancelAction);
}

void PlayerUIManager::CreatePopupOneButton(const std::string& title, const std::string& message,
                                           const std::string& btnText, Callback<> action, bool useRedButton) {
    if (UI_Popup* popup = NewPopup())
        popup->SetupPopupOneButton(title, message, btnText, action, useRedButton);
}

void PlayerUIManager::CreatePopupOneButtonWithIcon(const std::string& spritePath, const std::string& title,
                                                   const std::string& message, const std::string& btnText,
                                                   Callback<> action, bool useRedButton) {
    if (UI_Popup* popup = NewPopup())
        popup->SetupPopupOneButtonWithIcon(spritePath, title, message, btnText, action, useRedButton);
}

void PlayerUIManager::CreatePopupWithIcon(const std::string& spritePath, const std::string& title,
                                          const std::string& message, const std::string& confirmBtnText,
                                          const std::string& cancelBtnText, Callback<> confirmAction,
                                          Callback<> cancelAction) {
    if (UI_Popup* popup = NewPopup())
        popup->SetupPopupWithIcon(spritePath, title, message, confirmBtnText, cancelBtnText, confirmAction,
                                  cancelAction);
}

void PlayerUIManager::CreatePopupWithIcon(const Picture& sprite, const std::string& title, const std::string& message,
                                          const std::string& confirmBtnText, const std::string& cancelBtnText,
                                          Callback<> confirmAction, Callback<> cancelAction, bool insufficientGems) {
    if (UI_Popup* popup = NewPopup()) {
        popup->SetupPopupWithIcon(sprite, title, message, confirmBtnText, cancelBtnText, confirmAction, cancelAction);
        popup->m_InsufficientGems = insufficientGems;
    }
}

void PlayerUIManager::CreateForcedUpdatePopup(const std::string& title, const std::string& message,
                                              const std::string& confirmBtnText, Callback<> confirmAction) {
    if (UI_Panel::OpenOnce(m_ForcedUpdatePopup, PanelEnum::UI_Popup))
        m_ForcedUpdatePopup->SetupPopupOneButtonNoClose(title, message, confirmBtnText, confirmAction);
}

UI_Popup* PlayerUIManager::OfflineRudarPopup() {
    UI_Panel::OpenOnce(m_OfflineRudarPopup, PanelEnum::UI_Popup);
    return m_OfflineRudarPopup.Get();
}

void PlayerUIManager::CreateOfflineVaziGeneratedPopup(const std::string& spritePath, const std::string& title,
                                                      const std::string& message, const std::string& confirmBtnText,
                                                      const std::string& cancelBtnText, Callback<> confirmAction,
                                                      Callback<> cancelAction, const std::string& rudarGenerated) {
    if (UI_Popup* popup = OfflineRudarPopup())
        popup->SetupOfflineVaziGeneratedPopup(spritePath, title, message, confirmBtnText, cancelBtnText, confirmAction,
                                              cancelAction, rudarGenerated);
}

void PlayerUIManager::CreateOfflineVaziGeneratedPopupOneButton(const std::string& spritePath, const std::string& title,
                                                               const std::string& message,
                                                               const std::string& rudarGenerated,
                                                               const std::string& btnText, Callback<> action,
                                                               bool useRedButton) {
    if (UI_Popup* popup = OfflineRudarPopup())
        popup->SetupOfflineVaziGeneratedPopupOneButton(spritePath, title, message, btnText, action, useRedButton,
                                                       rudarGenerated);
}

void PlayerUIManager::ShowOfflineRudarEarned(int /*secondsAway*/, const PlinkNumber& rudarEarned) {
    const std::string picture = "UI/UIAssets/UI_POPUP_WELCOMEBACK";
    const std::string amount = rudarEarned.GetBigNumberFormat();
    const std::string title = Localised("POPUP_WELCOME_TITLE");
    const std::string message = Localised("POPUP_WELCOME_TEXT", amount);
    const std::string earned = amount + " " + Localised("RUDAR_NAME");

    RudarGenerationManager* income = RudarGenerationManager::Instance();
    income->GeneratePassiveRudarOffline(false);
    const Callback<> dismiss{income, &RudarGenerationManager::ResetRudarConsumed};
    if (IsAdReady())
        CreateOfflineVaziGeneratedPopup(picture, title, message + " " + Localised("POPUP_WELCOME_EXTRA"),
                                        Localised("POPUP_WELCOME_BUTTON_WATCH"), Localised("POPUP_WELCOME_BUTTON_NO"),
                                        {income, &RudarGenerationManager::WatchAds}, dismiss, earned);
    else
        CreateOfflineVaziGeneratedPopup(picture, title, message, Localised(kOkText), "", dismiss, nullptr, earned);
    income->m_OfflineRudarConsumed = false;
}

void PlayerUIManager::ShowNoAdsPopup() {
    CreatePopupOneButton(Localised("POPUP_ERRORADS_TITLE"), Localised("POPUP_ERRORADS_MSG"), Localised(kOkText),
                         nullptr, false);
}

void PlayerUIManager::ShowAdsFailedPopup() {
    CreatePopupOneButton(Localised("POPUP_ADS_FAILED_TITLE"), Localised("POPUP_ADS_FAILED_MSG"), Localised(kOkText),
                         nullptr, false);
}

void PlayerUIManager::CreateRareSpawnPopup(const std::string& rewardNumber) {
    const std::string picture = "UI/UIAssets/UI_POPUP_PIRATESDEFEATED";
    const std::string title = Localised("POPUP_RARESPAWN_DESTROYED_TITLE");
    const std::string message = Localised("POPUP_RARESPAWN_DESTROYED_DESC", rewardNumber);
    if (!IsAdReady()) {
        CreatePopupOneButtonWithIcon(picture, title, message, Localised(kOkText), nullptr, false);
        return;
    }
    const auto watchAd = [] { AdsManager::Instance()->ShowRewardedAd(AdsType::RARE_SPAWN, nullptr, nullptr); };
    CreatePopupWithIcon(picture, title, message + " " + Localised("POPUP_RARESPAWN_DESTROYED_EXTRA"),
                        Localised(kYesText), Localised(kNoText), {this, watchAd}, nullptr);
}

void PlayerUIManager::HandleAdsWatched(int adType) {
    if (adType != static_cast<int>(AdsType::RARE_SPAWN))
        return;
    const int gems = Random::Range(Settings().m_RareSpawnMinGemsReward, Settings().m_RareSpawnMaxGemsReward + 1);
    CreatePopupOneButton(Localised("MENU_SHOP_LABEL_EARNGEMS"), Localised("WATCHAD_END_TEXT", gems), Localised(kOkText),
                         nullptr, false);
    Account().IncrementGems(gems);
}

void PlayerUIManager::HandleNotEnoughGems() {
    CreatePopupWithIcon("UI/UIAssets/UI_POPUP_WATCHVIDEO_GEMS", Localised("POPUP_INSUFFICIENTGEMS_TITLE"),
                        Localised("POPUP_INSUFFICIENTGEMS_DESC"), Localised(kYesText), Localised(kNoText),
                        {this, &PlayerUIManager::ShowGemShop}, nullptr);
}

// One at a time, and only when it interrupts nothing.
void PlayerUIManager::ShowStorageProblems() {
    if (!m_PlayerDataLoaded || UI_Panel::CoversIsland())
        return;
    if (const std::optional<StorageProblem> problem = Platform::Problems().Take()) {
        const bool damaged = *problem == StorageProblem::Damaged;
        CreatePopupOneButton(Localised(damaged ? "POPUP_SAVEDAMAGED_TITLE" : "POPUP_CANNOTSAVE_TITLE"),
                             Localised(damaged ? "POPUP_SAVEDAMAGED_DESC" : "POPUP_CANNOTSAVE_DESC"),
                             Localised(kOkText), nullptr, true);
    }
}

void PlayerUIManager::AddErrorMessage(const std::string& newMessageText, bool playSound) {
    UI_ErrorMessage* message = Instantiate(m_ErrorMessageTemplate, m_ErrorParent.Get())->Get<UI_ErrorMessage>();
    message->Init(newMessageText);
    std::erase(m_ErrorMessages, Handle<UI_ErrorMessage>());
    m_ErrorMessages.emplace_back(message);
    CheckIfOverMaxMessages();
    if (playSound)
        PlayCue(&SoundMusicManager::PlayUIPopup);
}

void PlayerUIManager::LiftMessages(bool lifted) {
    m_MessageLifts = std::max(0, m_MessageLifts + (lifted ? 1 : -1));
    if (m_MessageLifts == 0)
        m_LiftedMessageHeight.reset();
    PlaceMessages();
    CheckIfOverMaxMessages();
}

void PlayerUIManager::KeepMessagesClearOf(const Rect& panel) {
    const float screenHeight = Screen::Size().y;
    if (m_MessageLifts == 0 || screenHeight <= 0.0f)
        return;
    // Below the panel if there is room, else above it over the dimmed top bar, else as low as a message can stand.
    const float roomBelow = panel.min.y / screenHeight;
    const float roomAbove = 1.0f - panel.max.y / screenHeight;
    float height = kLowestMessageHeight;
    if (roomBelow >= kMessageRoom)
        height = std::min(roomBelow - kMessageGap, kLiftedMessageHeight);
    else if (roomAbove >= kMessageRoom)
        height = 1.0f - kMessageGap;
    if (m_LiftedMessageHeight == height)
        return;
    m_LiftedMessageHeight = height;
    PlaceMessages();
}

void PlayerUIManager::PlaceMessages() {
    if (!m_ErrorParent)
        return;
    const float height = m_MessageLifts > 0 ? m_LiftedMessageHeight.value_or(kLiftedMessageHeight) : kMessageHeight;
    m_ErrorParent->GetWidget()->Place(At::Point({0.5f, height}, kMessageWidth, 0));
}

void PlayerUIManager::RemoveMessageFromList(const UI_ErrorMessage& errorMessage) {
    std::erase(m_ErrorMessages, &errorMessage);
}

void PlayerUIManager::CheckIfOverMaxMessages() {
    std::erase(m_ErrorMessages, Handle<UI_ErrorMessage>());
    if (m_MessageLifts > 0) {
        // A fading message would still push the newest one down onto the buttons at the foot of the screen.
        while (m_ErrorMessages.size() > 1) {
            m_ErrorMessages.front()->Owner().Destroy();
            m_ErrorMessages.erase(m_ErrorMessages.begin());
        }
        return;
    }
    for (int i = 0; i < std::ssize(m_ErrorMessages) - m_MaxErrorMessages; ++i)
        m_ErrorMessages[i]->m_DisplayTimeRemaining = 0.0f;
}

} // namespace plink
