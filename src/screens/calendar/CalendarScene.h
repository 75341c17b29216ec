#pragma once

namespace plink {

// The daily and the seasonal login calendar.
void RegisterCalendarTemplates();

} // namespace plink
