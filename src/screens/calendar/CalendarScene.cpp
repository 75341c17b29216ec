/*
 * Ties each login calendar's panel id to the static Build function that makes its contents.
 */
#include "screens/calendar/CalendarScene.h"

#include "hud/panels/UI_Panel.h"
#include "screens/calendar/UI_CalendarRewards.h"
#include "screens/calendar/UI_SeasonalCalendarRewards.h"

namespace plink {

void RegisterCalendarTemplates() {
    UI_Panel::Register(PanelEnum::UI_CalendarRewards, UI_CalendarRewards::Build);
    UI_Panel::Register(PanelEnum::UI_SeasonalCalendarRewards, UI_SeasonalCalendarRewards::Build);
}

} // namespace plink
