#pragma once

#include "screens/calendar/CalendarScreen.h"

namespace plink {

// The running season's login calendar, in the season's garlands. Once it is complete, its last day is collected again
// on every later day.
class UI_SeasonalCalendarRewards : public CalendarScreen {
public:
    static void Build(SceneObject& root);

    UI_SeasonalCalendarRewards() : CalendarScreen("UI_SeasonalCalendarRewards", kDefaultCalendarId) {}

    // Lays out the days and collects today's. Opened by the player, it leads back to the daily calendar.
    void Init(bool isAutoOpen);
    void OnPrevBtnClicked();

private:
    static constexpr int kDefaultCalendarId = 2001;

    void OnEnable() override;
    void OnDisable() override;

    bool Collect(const CalendarData& day) override;
    UI_CalendarRewards_Item& AddItem(SceneObject& row, const CalendarData& day, RewardStatusEnum status,
                                     bool isLastDay) override;
    void HandleClosed();

    bool m_GrantFailed = false;
};

} // namespace plink
