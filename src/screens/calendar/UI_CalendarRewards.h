#pragma once

#include "screens/calendar/CalendarScreen.h"

namespace plink {

// The daily login calendar. A complete one is followed by the one with the next id, and the last by the first.
class UI_CalendarRewards : public CalendarScreen {
public:
    static void Build(SceneObject& root);

    UI_CalendarRewards() : CalendarScreen("UI_CalendarRewards", kDefaultCalendarId) {}

    // Lays out the days and collects today's. Opened by the player during a season, it leads on to that calendar.
    void Init(bool isAutoOpen);
    void OnNextBtnClicked();

private:
    static constexpr int kDefaultCalendarId = 1001;

    void OnEnable() override;
    void OnDisable() override;

    bool Collect(const CalendarData& day) override;
    UI_CalendarRewards_Item& AddItem(SceneObject& row, const CalendarData& day, RewardStatusEnum status,
                                     bool isLastDay) override;
};

} // namespace plink
