/*
 * Collects a day's reward from the normal or the seasonal calendar. The reward is granted first;
 * only when that succeeds are the id, day and date stored, the analytics event sent and a cloud
 * save triggered.
 */
#include "player_data/account/UserAccountManager.h"

#include "economy/Neighbours.h"
#include "economy/calendar/CalendarData.h"
#include "foundation/Logging.h"
#include "foundation/utilities/EnumNames.h"
#include "services/analytics/Halyard_AnalyticsInterface.h"

namespace plink {

using namespace economy;

namespace {

bool GrantDay(UserAccountManager& account, const CalendarData& day) {
    if (account.GetReward(day.m_RewardType, day.m_RewardAmount, day.m_RewardUniqueId))
        return true;
    Logging::LogError("[OnCollectCalendarRewardReceived] Failed to get reward ..." + NameOf(day.m_RewardType) + " " +
                      day.m_RewardUniqueId);
    return false;
}

} // namespace

void UserAccountManager::OnCollectCalendarRewardReceived(const CalendarData& data, const std::string& shortDate) {
    // A failed grant leaves the stored date alone, so the day still counts as uncollected and can
    // be tried again.
    if (!GrantDay(*this, data))
        return;
    Preferences().SetCalendarId(data.m_CalendarId);
    Preferences().SetLastCalendarDay(data.m_Day);
    Preferences().SetLastCollectedCalendarDate(shortDate);
    Halyard_AnalyticsInterface::CalendarRewardCollected(data.m_Day, shortDate, data.m_CalendarId);
    // Comes last, so that the preferences above are already set when the save is triggered.
    TriggerCloudSaveNow(SaveFileType::CALENDAR);
}

void UserAccountManager::OnCollectSeasonalCalendarRewardReceived(const CalendarData& data,
                                                                 const std::string& shortDate) {
    if (!GrantDay(*this, data))
        return;
    // Kept apart from the normal calendar's values, so both can be collected on one day.
    // CalendarDataManager compares this id with the current season's.
    Preferences().SetSeasonalCalendarId(data.m_CalendarId);
    Preferences().SetLastSeasonalCalendarDay(data.m_Day);
    Preferences().SetLastCollectedSeasonalCalendarDate(shortDate);
    Halyard_AnalyticsInterface::SeasonalCalendarRewardCollected(data.m_Day, shortDate, data.m_CalendarId);
    TriggerCloudSaveNow(SaveFileType::SEASONAL_CALENDAR);
}

} // namespace plink
