/*
 * Keeps a prefixed time on a text by redrawing it on the daily achievement timer event and once on
 * enabling. The seconds come from AchievementsDataManager at each redraw, so nothing is counted
 * here.
 */
#include "screens/achievements/ResetCountdown.h"

#include "economy/achievements/AchievementsDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "foundation/GlobalEvents.h"
#include "foundation/time/TimeUtility.h"

namespace plink {

namespace {

constexpr Color kTimerColor = Color::Hex(0xC80A0A);

} // namespace

ResetCountdown& ResetCountdown::On(Text& text, std::string prefix) {
    auto& countdown = text.Owner().Add<ResetCountdown>();
    countdown.m_TimerText = text;
    countdown.m_Prefix = std::move(prefix);
    return countdown;
}

void ResetCountdown::OnEnable() {
    GlobalEvents::OnDailyAchievementTimer.Add(this, &ResetCountdown::HandleTimerEvent);
    // The event announces later changes, so this call fills in the time that already holds, also
    // after a spell of being disabled.
    HandleTimerEvent();
}

void ResetCountdown::OnDisable() {
    GlobalEvents::OnDailyAchievementTimer.RemoveAll(this);
}

void ResetCountdown::HandleTimerEvent() {
    const int seconds = AchievementsDataManager::Instance()->m_SecondsToResetDailyAchievements;
    if (seconds <= 0)
        m_TimerText->SetColor(kTimerColor);
    SetDailyTimerText(seconds);
}

void ResetCountdown::SetDailyTimerText(int seconds) {
    m_TimerText->SetText(m_Prefix + TimeUtility::TimeToHourMinSecFormat(seconds));
}

} // namespace plink
