/*
 * Converts a typed expiry into Unix seconds that fit an int.
 */
#include "services/admin/MailStruct.h"

#include "foundation/time/TimeUtility.h"

#include <limits>

namespace plink {

std::optional<int> MailStruct::ParseExpiry(std::string_view text) {
    const double seconds = TimeUtility::GetCurrentUnixTimestampByDateTime(text);
    // Tested while still a double, because casting a value beyond int's range is undefined.
    if (seconds <= 0.0 || seconds > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(seconds);
}

} // namespace plink
