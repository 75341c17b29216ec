/*
 * Runs the button that resets boost cooldowns in exchange for an advertisement. A press opens a
 * prompt, and accepting it leads to ShowAd, which awaits a finished event; HandleAdsWatched then
 * grants the reset and starts the button's own cooldown. The end of that cooldown is stored in the
 * preferences, while OnFrame counts a local copy down for display. Whether the button is visible
 * depends on the boosts and is decided apart from whether it can be pressed.
 */
#include "services/ads/AdsDataController.h"

#include "economy/Neighbours.h"
#include "economy/boosts/BoostDataContainer.h"
#include "engine/core/Time.h"
#include "foundation/GlobalEvents.h"
#include "foundation/text/Global_Localisation.h"
#include "foundation/time/TimeUtility.h"
#include "hud/PlayerUIManager.h"
#include "hud/widgets/UI_Button.h"
#include "player_data/cloud/Connection.h"
#include "services/ads/AdsManager.h"

#include <algorithm>

namespace plink {

using namespace economy;

namespace {

// Zero or negative once the stored end has passed, which SetCooldown takes as ready.
int StoredSecondsLeft() {
    return Preferences().GetAdCooldownEndTimeStamp() - TimeUtility::GetCurrentTimeStampInSeconds();
}

} // namespace

void AdsDataController::OnCreate() {
    m_ActivateButton->SetActive(false);
    // The player may have loaded before this component was created. The event would then not come
    // for that load, so its handler is called directly.
    if (IsPlayerReady())
        HandlePlayerDataLoaded(Account().m_UserData);
    GlobalEvents::OnPlayerDataLoaded.Add(this, &AdsDataController::HandlePlayerDataLoaded);
    GlobalEvents::OnAdFinished.Add(this, &AdsDataController::HandleAdsWatched);
    GlobalEvents::OnBoostUpdated.Add(this, &AdsDataController::EvaluateButtonUnlock);
    GlobalEvents::OnPrestigeDataSet.Add(this, &AdsDataController::HandleBoostPrestige);
    m_ActivateButton->OnClick({this, &AdsDataController::ShowAdPopupPrompt});
}

void AdsDataController::OnDestroy() {
    GlobalEvents::OnPlayerDataLoaded.RemoveAll(this);
    GlobalEvents::OnAdFinished.RemoveAll(this);
    GlobalEvents::OnBoostUpdated.RemoveAll(this);
    GlobalEvents::OnPrestigeDataSet.RemoveAll(this);
}

// --- Whether the button shows

void AdsDataController::HandlePlayerDataLoaded(UserData& /*data*/) {
    SetupAdButton();
    m_ActivateButton->SetActive(std::ranges::any_of(
        m_BoostContainers, [](const auto& boost) { return boost->m_BoostController->IsUnlocked(); }));
}

void AdsDataController::HandleBoostPrestige() {
    HandlePlayerDataLoaded(Account().m_UserData);
}

void AdsDataController::EvaluateButtonUnlock() {
    // Judges by the saved boost levels, whereas loading and prestige ask the boost controllers.
    m_ActivateButton->SetActive(std::ranges::any_of(Account().m_UserData.m_AllBoostData,
                                                    [](const BoostSaveData& boost) { return boost.m_BoostLevel > 0; }));
}

// --- Its cooldown

void AdsDataController::SetupAdButton() {
    // SetCooldown leaves INIT, so this takes effect once, at the first call with a ready player.
    // Later loads and prestiges do not disturb a running cooldown.
    if (m_ButtonState == AdButtonState::INIT && IsPlayerReady())
        SetCooldown(StoredSecondsLeft());
}

// Keeps the state, the remaining time, the button and the timer display consistent, so a change of
// state should go through here. Zero or less means ready and blanks the text.
void AdsDataController::SetCooldown(int seconds) {
    const bool ready = seconds <= 0;
    m_ButtonState = ready ? AdButtonState::READY : AdButtonState::COOLDOWN;
    m_CooldownTimeRemaining = static_cast<float>(std::max(seconds, 0));
    m_ActivateButton->SetInteractable(ready);
    m_TimeBacking->SetActive(!ready);
    m_CooldownTimeLeftText->SetText(ready ? "" : TimeUtility::TimeToMinSecFormat(seconds));
}

void AdsDataController::OnFrame() {
    // The advertisement has ended without a reward: it was skipped.
    if (m_WatchAds && !AdsManager::Instance()->m_ShowingAd) {
        // HandleAdsWatched clears the flag when the reward arrives, so here it is still set only
        // if none came. Clearing it makes this run once, and the button is given back without a
        // cooldown.
        m_WatchAds = false;
        m_ActivateButton->SetInteractable(true);
    }
    if (m_ButtonState != AdButtonState::COOLDOWN)
        return;
    if (m_CooldownTimeRemaining <= 0.0f)
        return SetCooldown(0);
    // The cast drops the fraction, so 59.9 seconds are shown as 59.
    m_CooldownTimeLeftText->SetText(TimeUtility::TimeToMinSecFormat(static_cast<int>(m_CooldownTimeRemaining)));
    m_CooldownTimeRemaining -= Time::ClockDelta();
}

void AdsDataController::OnFocus(bool focused) {
    // Recomputed from the stored end, as the frame count may have stood still meanwhile: with 600
    // seconds left and 200 spent away, it resumes at 400. Returning from a pause comes through
    // here too.
    if (focused && m_ButtonState == AdButtonState::COOLDOWN)
        SetCooldown(StoredSecondsLeft());
}

// --- The advertisement

void AdsDataController::ShowAdPopupPrompt() {
    PlayerUIManager::Instance()->CreatePopupWithIcon(
        "UI/UIAssets/UI_POPUP_RESETCOOLDOWN", Global_Localisation::GetText("POPUP_BOOST_COOLDOWN_TITLE"),
        Global_Localisation::GetText("POPUP_BOOST_COOLDOWN_TEXT"), Global_Localisation::GetText("POPUP_GENERAL_OK"),
        Global_Localisation::GetText("POPUP_WELCOME_BUTTON_NO"), {this, &AdsDataController::ShowAd}, nullptr);
}

void AdsDataController::ShowAd() {
    if (!Connection::Instance()->IsInternetConnected()) {
        PlayerUIManager::Instance()->CreatePopupOneButton(
            Global_Localisation::GetText("POPUP_ERRORADS_TITLE"), Global_Localisation::GetText("MENU_NOCONNECTION"),
            Global_Localisation::GetText("MENU_REWARDS_OK"), nullptr, false);
        return;
    }
    // Must be set before either branch below, because HandleAdsWatched ignores a reset event while
    // the flag is false.
    m_WatchAds = true;
    m_ActivateButton->SetInteractable(false);
    AdsManager& ads = *AdsManager::Instance();
    if (ads.IsAdReady())
        ads.ShowRewardedAd(AdsType::BOOST_RESET, nullptr, {this, &AdsDataController::GrantWithoutAd});
    else
        GrantWithoutAd();
}

// Raises the same event that HandleAdsWatched listens for, so that the reset and the cooldown are
// handled in one place with or without an advertisement.
void AdsDataController::GrantWithoutAd() {
    GlobalEvents::SendAdFinishedEvent(static_cast<int>(AdsType::BOOST_RESET));
}

void AdsDataController::HandleAdsWatched(int adType) {
    // The type is compared first, so another kind of advertisement leaves the flag alone. The
    // exchange then reads and clears it in one step, and a second event for the same advertisement
    // grants nothing.
    if (adType != static_cast<int>(AdsType::BOOST_RESET) || !std::exchange(m_WatchAds, false))
        return;
    GlobalEvents::SendResetBoostCooldowns();
    // Stores an end time, not a duration, so the cooldown also runs while the game is closed: 900
    // seconds set at time 1000 end at 1900, and at 1300 there are 600 left.
    Preferences().SetAdCooldownEndTimeStamp(TimeUtility::GetCurrentTimeStampInSeconds() + m_CooldownInSeconds);
    SetCooldown(m_CooldownInSeconds);
}

} // namespace plink
