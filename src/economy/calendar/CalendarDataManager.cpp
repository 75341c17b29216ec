/*
 * Loads the normal and the seasonal calendar tables into one dictionary by calendar id, and
 * compares stored collection dates with today to tell whether a reward is due. A missing seasonal
 * table is logged and the loaded event still goes out, with the normal days in place.
 */
#include "economy/calendar/CalendarDataManager.h"

#include "economy/Neighbours.h"
#include "economy/TableRow.h"
#include "economy/calendar/LocalDay.h"
#include "economy/shops/RealSeasonalShopDataManager.h"
#include "engine/assets/Resources.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"

namespace plink {

using namespace economy;

void CalendarDataManager::StartLoadingCalendarData() {
    // Days are appended, so without this a second load would double each calendar.
    m_CalendarDataDict.clear();
    AddDays(m_NormalCalendarData);

    const std::string seasonalList = "AutoGenData/SeasonalCalendarItemList";
    if (const std::string table = TableRow::RecordTableName(seasonalList); Resources::Exists(table))
        AddDays(table);
    else
        Logging::LogError("SEASONAL CALENDAR! Failed to load: " + seasonalList);
    GlobalEvents::SendCalendarDataLoaded();
}

void CalendarDataManager::AddDays(std::string_view tableName) {
    for (const TableRow& row : TableRow::Load(tableName)) {
        // A row that fails to parse is skipped; the others keep their table order within their
        // calendar.
        if (CalendarData day; day.PopulateData(row.Cells()))
            m_CalendarDataDict[day.m_CalendarId].push_back(day);
    }
}

const std::vector<CalendarData>& CalendarDataManager::GetCalendarDataList(int calendarId) const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<CalendarData> kNoDays;
    const auto found = m_CalendarDataDict.find(calendarId);
    return found != m_CalendarDataDict.end() ? found->second : kNoDays;
}

bool CalendarDataManager::IsCalendarRewardAvailable() const {
    return LocalDay::IsBeforeToday(Preferences().GetLastCollectedCalendarDate());
}

bool CalendarDataManager::IsSeasonalCalendarRewardAvailable() {
    const CurrentSeason season = Settings().m_CurrentSeason;
    if (season == CurrentSeason::DEFAULT)
        return false;
    const int calendarId = RealSeasonalShopDataManager::GetSeasonalCalendarId(season);
    if (calendarId == -1) {
        Logging::LogError("[IsSeasonalCalendarRewardAvailable] Unable to get SeasonalCalendarId for season: " +
                          NameOf(season));
        return false;
    }
    // This query can write to the preferences. The switch comes before the date is read, so the
    // answer goes by the date as it stands after the reset.
    if (calendarId != Preferences().GetSeasonalCalendarId())
        Preferences().ResetSeasonalCalendar(calendarId);
    return IsCalendarIdExists(calendarId) &&
           LocalDay::IsBeforeToday(Preferences().GetLastCollectedSeasonalCalendarDate());
}

} // namespace plink
