#pragma once

#include "economy/calendar/CalendarData.h"
#include "foundation/Singleton.h"

#include <map>

namespace plink {

// Holds the days of every login calendar, and knows whether today's reward is still to be collected. The normal
// calendars have ids from 1001 up; a season's is 2000 plus the season's number.
class CalendarDataManager : public Singleton<CalendarDataManager> {
public:
    // Empty for an unknown id.
    const std::vector<CalendarData>& GetCalendarDataList(int calendarId) const;
    bool IsCalendarIdExists(int calendarId) const { return m_CalendarDataDict.contains(calendarId); }

    bool IsCalendarRewardAvailable() const;
    // Also starts the season's calendar when the stored one is another. A season without days offers nothing.
    bool IsSeasonalCalendarRewardAvailable();

    std::string m_NormalCalendarData; // the table's resource name
    std::map<int, std::vector<CalendarData>> m_CalendarDataDict;

private:
    void Initialise() override { ReportDuplicate(); }
    void OnStart() override { StartLoadingCalendarData(); }

    void StartLoadingCalendarData();
    void AddDays(std::string_view tableName);
};

} // namespace plink
