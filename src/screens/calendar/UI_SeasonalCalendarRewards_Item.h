#pragma once

#include "economy/rewards/RewardTypeEnum.h"
#include "screens/calendar/UI_CalendarRewards_Item.h"

namespace plink {

// One day of a season's calendar. A red ribbon marks a reward other than the season's currency.
class UI_SeasonalCalendarRewards_Item : public UI_CalendarRewards_Item {
public:
    // The extra day is the last, which is offered again on every later day.
    void InitItem(RewardStatusEnum status, int day, int amount, const Picture& icon, RewardTypeEnum rewardType,
                  bool extraDay);
    // Starts the animation, whatever the status.
    void ForceAppear() { m_IsStartAnimate = true; }
};

} // namespace plink
