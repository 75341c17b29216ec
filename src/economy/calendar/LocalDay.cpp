/*
 * Gets its date texts from the current Unix time and a shift in days, 0 for today and 1 for
 * tomorrow, and turns such a text back into its midnight.
 */
#include "economy/calendar/LocalDay.h"

#include "foundation/time/TimeUtility.h"

namespace plink {

std::string LocalDay::Today() {
    return TimeUtility::GetUnixTimeStampToDate(TimeUtility::GetCurrentUnixTimestamp(), 0);
}

std::string LocalDay::Tomorrow() {
    return TimeUtility::GetUnixTimeStampToDate(TimeUtility::GetCurrentUnixTimestamp(), 1);
}

double LocalDay::Midnight(const std::string& shortDate) {
    return TimeUtility::GetCurrentUnixTimestampByDateTime(shortDate + " 00:00:00");
}

} // namespace plink
