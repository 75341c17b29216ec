#pragma once

#include "engine/scene/Templates.h"
#include "engine/ui/kit/Kit.h"
#include "screens/calendar/UI_CalendarRewards_Item.h"

#include <optional>
#include <span>

namespace plink {

class UI_Button;
struct CalendarData;

// What the two login calendars share. There is no collect button: when today's reward is available, laying out the
// days collects it, and that day's item then plays its animation.
class CalendarScreen : public Component {
protected:
    // The name opens the screen's log lines. The default is the calendar to fall back on.
    CalendarScreen(std::string_view name, int defaultCalendarId)
        : m_Name(name), m_DefaultCalendarId(defaultCalendarId) {}

    // The panel with room for the days, and a button below them that leads to the other calendar.
    kit::Panel<UI_Button> AddFrame(const std::string& title, std::string linkName, const std::string& linkLabel,
                                   std::string_view linkIcon);

    // The calendar after that one, or else the default. None, with an error in the log, when neither exists.
    std::optional<int> FindNextCalendar(int calendarId) const;
    // Makes an item for each day. The collect day is today's, whether it is collected now or has been already.
    void InitItem(std::span<const CalendarData> dataList, int collectDay, bool isCollectNow);

    // Raises the calendar's collect event. False if the reward could not be given.
    virtual bool Collect(const CalendarData& day) = 0;
    virtual UI_CalendarRewards_Item& AddItem(SceneObject& row, const CalendarData& day, RewardStatusEnum status,
                                             bool isLastDay) = 0;

    template <class Item>
    static Item& CreateItem(SceneObject& row) {
        const auto build = [](SceneObject& root) { root.Add<Item>().Build(); };
        return *Instantiate("Day", build, &row).template Get<Item>();
    }

    Handle<UI_Button> m_LinkBtn;
    // A screen is built once.
    bool m_IsInit = false;

private:
    void OnStart() override;

    RewardStatusEnum SettleDay(const CalendarData& day, int collectDay, bool isCollectNow);

    std::string_view m_Name;
    int m_DefaultCalendarId;
    Handle<Widget> m_Content;
    Handle<UI_CalendarRewards_Item> m_ItemBeingCollected;
};

} // namespace plink
