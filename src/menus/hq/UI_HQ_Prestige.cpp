/*
 * Runs the prestige button of the HQ tab and the cooldown behind it. During the cooldown a press
 * asks for a rewarded advertisement; otherwise it opens the prestige panel, or refuses if the HQ
 * level is too low. A prestige starts the cooldown and a watched advertisement ends it, both
 * through SetCooldown. The time left is stored together with the moment of writing, so that time
 * spent away can be subtracted on return.
 */
#include "menus/hq/UI_HQ.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "foundation/time/TimeUtility.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/UI_Panel.h"
#include "hud/widgets/UI_TextmeshWithUnderlay.h"
#include "menus/prestige/UI_PrestigeInfo.h"
#include "menus/shared/Purchases.h"
#include "services/ads/AdsManager.h"

namespace plink {

using namespace menus;

namespace {

bool HasPrestigeLevel() {
    return Account().GetHQLevel() >= Settings().m_MinRequiredHqPrestigeLevel;
}

std::string InsufficientLevelText() {
    return Localised("MENU_PRESTIGE_INSUFFICIENTLEVEL", Settings().m_MinRequiredHqPrestigeLevel);
}

// Expects a number that is not negative: 7 gives "07", 12 gives "12", and 100 or more keeps its
// digits.
std::string TwoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

// --- The button

void UI_HQ::EvaluatePrestigeButton() {
    const Global_GameSettings& settings = Settings();
    m_CooldownPrestigeText->SetActive(IsOnCooldown());
    m_NormalPrestigeText->SetActive(!IsOnCooldown());
    if (IsOnCooldown()) {
        m_PrestigeButtonImage->SetColor(settings.m_OriginalButtonColor);
        // Forgets the level, so that the first call after the cooldown finds a difference below
        // and repaints the button.
        m_LastHQLevel = -1;
        return;
    }
    // The exchange stores the new level and returns the old one. Going from level 4 to 5 repaints
    // the button; another call at 5 returns here.
    if (std::exchange(m_LastHQLevel, Account().GetHQLevel()) == Account().GetHQLevel())
        return;

    const bool ready = HasPrestigeLevel();
    m_PrestigeButtonImage->SetColor(ready ? settings.m_OriginalButtonColor : settings.m_DarkenedButtonColor);
    m_PrestigeIcon->SetColor(ready ? kWhite : settings.m_DarkenedButtonColor);
    m_ObtainableAmount->SetText(ready ? std::to_string(Account().CalculatePrestigeCurrencyEarned()) : "");
    m_PrestigeDescription->SetActive(ready);
    m_PrestigeDescription->SetText(Localised("MENU_PREFIX_OBTAINABLE", Localised("GENERAL_SPARKS")));
    m_PrestigeDescription->SetTextColours(settings.m_OriginalButtonFontColor);
    m_UnlockText->SetActive(!ready);
    m_UnlockText->SetText(InsufficientLevelText());
    m_UnlockText->SetTextColours(settings.m_DarkenedButtonFontColor);
}

void UI_HQ::OnPrestigeButtonPressed() {
    if (IsOnCooldown())
        ShowAd();
    else if (HasPrestigeLevel())
        ShowPrestigePanel();
    else
        Refuse(InsufficientLevelText());
}

void UI_HQ::ShowPrestigePanel() {
    UI_Panel::Open<UI_PrestigeInfo>(PanelEnum::UI_PrestigeInfo);
}

// The manager itself tells the player when there is no advertisement.
void UI_HQ::ShowAd() {
    AdsManager::Instance()->ShowRewardedAd(AdsType::PRESTIGE, nullptr,
                                           {PlayerUIManager::Instance(), &PlayerUIManager::ShowAdsFailedPopup});
}

// --- The cooldown

void UI_HQ::HandlePrestigeEvent() {
    SetCooldown(m_PrestigeCooldownDuration);
}

void UI_HQ::HandleAdsWatched(int adType) {
    if (adType == static_cast<int>(AdsType::PRESTIGE))
        SetCooldown(0.0f);
}

// Stored at once: the tab may be hidden now, and takes the stored time when it is shown.
void UI_HQ::SetCooldown(float seconds) {
    m_PrestigeCooldownTimer = seconds;
    StoreCooldown();
    EvaluatePrestigeButton();
}

void UI_HQ::PrestigeTimerUpdate() {
    if (IsOnCooldown()) {
        m_PrestigeCooldownTimer = std::max(m_PrestigeCooldownTimer - Time::ClockDelta(), 0.0f);
        m_CooldownTimerText->SetText(GetSecondsInMinutesSecondsFormat(m_PrestigeCooldownTimer));
    }
    // The widget's own visibility is the record of the last state, so the switch below runs when a
    // cooldown starts or ends and not on every update.
    if (m_CooldownTimer->IsActiveSelf() == IsOnCooldown())
        return;
    m_CooldownTimer->SetActive(IsOnCooldown());
    m_PaperBrownBG->SetActive(!IsOnCooldown());
    EvaluatePrestigeButton();
}

std::string UI_HQ::GetSecondsInMinutesSecondsFormat(float totalSeconds) {
    // Fractions are dropped: 59.9 gives "59s", while 125.7 fills the text with "02" and "05".
    // There are no hours: 3600 gives "60" and "00".
    const int seconds = static_cast<int>(totalSeconds);
    if (seconds < 60)
        return TwoDigits(seconds) + "s";
    return Localised("PRESTIGE_COOLDOWN_DESC", TwoDigits(seconds / 60), TwoDigits(seconds % 60));
}

// Leaving twice stores once: the second time, the timer would be as old as the absence.
void UI_HQ::OnLeaveApplication(bool focus) {
    if (!PlayerPreferenceInterface::HasInstance())
        return;
    if (focus)
        CalculateOfflineTime();
    else if (m_IsTimerCurrent)
        StoreCooldown();
    m_IsTimerCurrent = focus;
}

// The two values belong together: CalculateOfflineTime subtracts the time since the first from the
// second.
void UI_HQ::StoreCooldown() const {
    Preferences().SetPrestigeDatetime(TimeUtility::GetCurrentUnixTimestampDatetime().ToBinaryString());
    Preferences().SetPrestigeCooldownLeft(m_PrestigeCooldownTimer);
}

// A clock that was set back lengthens a cooldown, but starts none.
void UI_HQ::CalculateOfflineTime() {
    const DateTime now = TimeUtility::GetCurrentUnixTimestampDatetime();
    // A stored time that cannot be read counts as now, which leaves the stored remainder whole.
    const DateTime stored = TimeUtility::GetDateTimeFromBinaryString(Preferences().GetPrestigeDatetime()).value_or(now);
    const double left = Preferences().GetPrestigeCooldownLeft();
    // With 300 seconds stored and 120 gone by, 180 remain. With the clock set back by 60, 300
    // becomes 360, but a stored 0 stays 0 because of the test on left.
    m_PrestigeCooldownTimer = left > 0.0 ? static_cast<float>(std::max(left - now.SecondsSince(stored), 0.0)) : 0.0f;
    EvaluatePrestigeButton();
}

} // namespace plink
