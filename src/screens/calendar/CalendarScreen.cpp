/*
 * Lays out a login calendar and collects the day that is due while doing so. AddFrame has to come
 * first, since it makes the list that InitItem fills with rows. For the due day, SettleDay calls
 * the derived screen's Collect, and the outcome decides how the day is drawn. The item of a day
 * just collected is remembered, and OnStart sets off its animation.
 */
#include "screens/calendar/CalendarScreen.h"

#include "economy/calendar/CalendarDataManager.h"
#include "foundation/Logging.h"
#include "foundation/text/Strings.h"
#include "hud/panels/PanelBackKey.h"
#include "hud/panels/UI_Panel.h"
#include "hud/widgets/UI_Button.h"

namespace plink {

using namespace kit;

namespace {

// A week fills two rows and leaves the whole third to its last day. A longer calendar scrolls.
constexpr std::size_t kDaysPerRow = 3;
constexpr float kRowHeight = 272.0f;
// Three rows and the two gaps between them: 816 plus twice kGap.
constexpr float kWeekHeight = 3.0f * kRowHeight + 2.0f * kGap;

} // namespace

Panel<UI_Button> CalendarScreen::AddFrame(const std::string& title, std::string linkName, const std::string& linkLabel,
                                          std::string_view linkIcon) {
    const auto panel = AddPanel<UI_Button>(Owner(), kDialog, title);
    panel.close.OnClick({UI_Panel::Instance(), &UI_Panel::OnCloseBtnClicked});
    // The back key goes through the close button, so it sets off what is hooked to that button's
    // click.
    PanelBackKey::Of(Owner()).Presses(panel.close);
    m_Content = AddScrollList({panel.body, "Days", At::Top(kWeekHeight)}).m_Content;
    m_LinkBtn = AddButton<UI_Button>({panel.body, std::move(linkName), At::Center(640, kButtonHeight)},
                                     ButtonColor::Blue, linkLabel, linkIcon);
    return panel;
}

std::optional<int> CalendarScreen::FindNextCalendar(int calendarId) const {
    // From 1003 with default 1001, it tries 1004 and then 1001. The result can be the calendar
    // just finished, when that is the default and has no successor.
    for (const int candidate : {calendarId + 1, m_DefaultCalendarId})
        if (CalendarDataManager::Instance()->IsCalendarIdExists(candidate))
            return candidate;
    Logging::LogError(Strings::Format("[{0}] [Init] Unable to find data for default calendar with id {1}!", m_Name,
                                      m_DefaultCalendarId));
    return std::nullopt;
}

void CalendarScreen::InitItem(std::span<const CalendarData> dataList, int collectDay, bool isCollectNow) {
    Widget* row = nullptr;
    for (std::size_t index = 0; index < dataList.size(); ++index) {
        // With seven days, rows start at indexes 0, 3 and 6, so the seventh has the last row to
        // itself.
        if (index % kDaysPerRow == 0)
            row = &AddRow({*m_Content, "Row", At::Top(kRowHeight)});
        const RewardStatusEnum status = SettleDay(dataList[index], collectDay, isCollectNow);
        auto& item = AddItem(row->Owner(), dataList[index], status, index + 1 == dataList.size());
        if (status == RewardStatusEnum::NOW_COLLECTING)
            m_ItemBeingCollected = item;
    }
}

// Collects the day if it is due, and says how it stands then.
RewardStatusEnum CalendarScreen::SettleDay(const CalendarData& day, int collectDay, bool isCollectNow) {
    using enum RewardStatusEnum;
    // With collect day 4, days 1 to 3 count as collected and day 5 onwards as not.
    if (day.m_Day != collectDay)
        return day.m_Day < collectDay ? COLLECTED : NOT_COLLECTED;
    if (!isCollectNow)
        return TODAY_COLLECTED;
    Logging::Log(Strings::Format("[{0}] Giving you reward for DAY {1}", m_Name, day.m_Day));
    // A reward that could not be given leaves the day looking uncollected, and no animation
    // follows.
    return Collect(day) ? NOW_COLLECTING : NOT_COLLECTED;
}

void CalendarScreen::OnStart() {
    if (m_ItemBeingCollected)
        m_ItemBeingCollected->AutoCollect();
}

} // namespace plink
