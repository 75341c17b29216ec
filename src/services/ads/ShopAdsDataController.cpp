/*
 * Keeps a count of advertisements and a timer to the next one, and stores both with the moment of
 * storing. While the game runs, OnFrame counts the timer down; after an absence,
 * CalculateOfflineRegen reads the stored state and Regain credits the seconds that passed. A
 * finished advertisement of the EARN_GEMS type comes back through the OnAdFinished event, which
 * pays the Gems and takes one from the count. Loading has to come before any store on leaving,
 * which m_IsLoaded ensures.
 */
#include "services/ads/ShopAdsDataController.h"

#include "economy/Neighbours.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/GlobalEvents.h"
#include "foundation/text/Global_Localisation.h"
#include "foundation/time/TimeUtility.h"
#include "hud/PlayerUIManager.h"
#include "menus/gem_shop/UI_ShopWatchAdsButton.h"
#include "player_data/preferences/PlayerPreference.h"
#include "services/ads/AdsManager.h"

#include <cmath>

namespace plink {

using namespace economy;

namespace {

// The preference is read only once the player is ready.
bool IsPastTutorial() {
    return IsPlayerReady() && PlayerPreference::IsTutorialFinished();
}

} // namespace

void ShopAdsDataController::OnEnable() {
    RegisterInstance();
    GlobalEvents::OnPlayerDataLoaded.Add(this, &ShopAdsDataController::HandlePlayerDataLoaded);
    GlobalEvents::OnAdFinished.Add(this, &ShopAdsDataController::HandleAdsWatched);
}

void ShopAdsDataController::OnDisable() {
    GlobalEvents::OnPlayerDataLoaded.RemoveAll(this);
    GlobalEvents::OnAdFinished.RemoveAll(this);
}

void ShopAdsDataController::OnFrame() {
    if (!IsPastTutorial())
        return;
    // At most one is regained per frame. With 10 seconds left and a frame of 1000, the timer falls
    // to -990, the count rises by one and the timer becomes 900 - 990 = -90, so the next frame
    // regains another and leaves about 810.
    if (m_CurrentAvailableAds < m_MaxAvailableAds) {
        m_CooldownTimeRemaining -= Time::ClockDelta();
        if (m_CooldownTimeRemaining <= 0.0f) {
            ++m_CurrentAvailableAds;
            // The seconds past the regain, all those of a frame that stalled, count toward the next one; a full
            // budget waits for none.
            const float carried = m_CurrentAvailableAds < m_MaxAvailableAds ? m_CooldownTimeRemaining : 0.0f;
            m_CooldownTimeRemaining = static_cast<float>(m_CooldownInSeconds) + carried;
            Store();
        }
    }
    m_ButtonUpdateInterval -= Time::Delta();
    if (m_ButtonUpdateInterval < 0.0f) {
        m_ButtonUpdateInterval = kButtonUpdateSeconds;
        UpdateButton();
    }
}

// Before the load the members hold only their defaults, and storing them would overwrite the saved
// budget with a count of 0.
void ShopAdsDataController::OnLeaveApplication(bool focus) {
    if (!m_IsLoaded)
        return;
    if (focus)
        CalculateOfflineRegen();
    else
        Store();
}

// The count, the timer and their moment are always written together, so no stretch of time is ever credited twice.
void ShopAdsDataController::Store() const {
    // CalculateOfflineRegen subtracts this moment from the same clock to find how long the player
    // was away.
    Preferences().SetShopAdPausedTime(TimeUtility::GetCurrentUnixTimestampDatetime().ToBinaryString());
    Preferences().SetAdsCooldownTimeLeft(m_CooldownTimeRemaining);
    Preferences().SetCurrentAdsAvailable(m_CurrentAvailableAds);
}

void ShopAdsDataController::CalculateOfflineRegen() {
    m_IsLoaded = true;
    if (const auto storedAt = TimeUtility::GetDateTimeFromBinaryString(Preferences().GetShopAdPausedTime())) {
        // The stored count is brought into range in case it lies outside 0 to the present maximum.
        m_CurrentAvailableAds = std::clamp(Preferences().GetCurrentAdsAvailable(), 0, m_MaxAvailableAds);
        m_CooldownTimeRemaining = Preferences().GetAdsCooldownTimeLeft();
        const double elapsed = TimeUtility::GetCurrentUnixTimestampDatetime().SecondsSince(*storedAt);
        // A clock that was set back regains nothing.
        if (elapsed < 0.0)
            return;
        Regain(elapsed);
    } else {
        // With no stored moment to measure from, the budget starts full.
        m_CurrentAvailableAds = m_MaxAvailableAds;
    }
    Store();
    UpdateButton();
}

// The first regain needs only what is left on the timer, and each later one a whole cooldown. With
// 300 seconds left, a cooldown of 900 and 2000 seconds away, beyondNext is 1700: that regains 1 +
// 1 = 2 and leaves 900 - 800 = 100 on the timer.
void ShopAdsDataController::Regain(double seconds) {
    const double cooldown = m_CooldownInSeconds;
    const double beyondNext = seconds - m_CooldownTimeRemaining;
    // Enough time to fill the budget even from zero: the first regain, then one cooldown for each
    // of the others.
    if (beyondNext >= cooldown * (m_MaxAvailableAds - 1)) {
        m_CurrentAvailableAds = m_MaxAvailableAds;
        m_CooldownTimeRemaining = 0.0f;
    } else if (beyondNext > 0.0) {
        const int regained = 1 + static_cast<int>(beyondNext / cooldown);
        m_CurrentAvailableAds = std::min(m_CurrentAvailableAds + regained, m_MaxAvailableAds);
        m_CooldownTimeRemaining = static_cast<float>(cooldown - std::fmod(beyondNext, cooldown));
    } else {
        // Not even the first was reached: 100 seconds away with 300 left gives -200, so 200
        // remain.
        m_CooldownTimeRemaining = static_cast<float>(-beyondNext);
    }
}

void ShopAdsDataController::UpdateButton() {
    if (!PlayerUIManager::HasInstance() || !IsPastTutorial())
        return;
    PlayerUIManager& hud = *PlayerUIManager::Instance();
    // Readiness is asked anew at each call, and OnFrame repeats the call every few seconds, so the
    // button follows an advertisement that becomes ready or stops being so.
    if (m_CurrentAvailableAds <= 0 || !AdsManager::Instance()->IsAdReady())
        return hud.RemoveAdHotButton();
    if (!m_ShopWatchButton)
        m_ShopWatchButton = hud.AddAdHotButton();
    if (m_ShopWatchButton)
        m_ShopWatchButton->UpdateNumberOfAdsText(m_CurrentAvailableAds);
}

// The event is raised for every type of advertisement, so the others are passed over here.
void ShopAdsDataController::HandleAdsWatched(int adType) {
    if (adType != static_cast<int>(AdsType::EARN_GEMS))
        return;
    const int gems = Random::Range(m_MinVaziReward, m_MaxVaziReward);
    PlayerUIManager::Instance()->CreatePopupOneButton(Global_Localisation::GetText("MENU_SHOP_LABEL_EARNGEMS"),
                                                      Global_Localisation::GetText("WATCHAD_END_TEXT", gems),
                                                      Global_Localisation::GetText("MENU_REWARDS_OK"), nullptr, false);
    Account().IncrementGems(gems);
    Preferences().SetShopAdCooldownEndTimeStamp(TimeUtility::GetCurrentTimeStampInSeconds() + m_CooldownInSeconds);

    // A full budget waits for nothing, so the wait for the one just used begins now.
    if (m_CurrentAvailableAds >= m_MaxAvailableAds)
        m_CooldownTimeRemaining = static_cast<float>(m_CooldownInSeconds);
    // The test above must see the count before this change: at 3 of 3 the timer restarts at 900,
    // while at 2 of 3 the wait already running goes on.
    m_CurrentAvailableAds = std::max(m_CurrentAvailableAds - 1, 0);
    Store();
    UpdateButton();
}

} // namespace plink
