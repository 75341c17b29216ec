/*
 * Runs the daily login calendar. Build makes the frame and the link to the seasonal calendar; Init
 * then works out which calendar and which day are due from the stored progress, and lays out the
 * days. That layout calls back into Collect for the due day and into AddItem for each day.
 */
#include "screens/calendar/UI_CalendarRewards.h"

#include "economy/calendar/CalendarDataManager.h"
#include "economy/calendar/LocalDay.h"
#include "economy/shops/RealSeasonalShopDataManager.h"
#include "foundation/GlobalEvents.h"
#include "foundation/templates/TemplateDataManager.h"
#include "hud/Neighbours.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/UI_Panel.h"
#include "hud/widgets/UI_Button.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"

namespace plink {

using namespace hud;

void UI_CalendarRewards::Build(SceneObject& root) {
    auto& screen = root.Add<UI_CalendarRewards>();
    const std::string seasonTitle =
        IsSeasonRunning() ? RealSeasonalShopDataManager::GetLocalisedSeasonalCalendarTitle() : std::string();
    screen.AddFrame(Localised("MENU_REWARDS_TITLE"), "Next", seasonTitle, "UI/UIAssets/HUD/ArrowRight");
    screen.m_LinkBtn->Icon()->Owner().SetAsLastSibling();
    screen.m_LinkBtn->OnClick({&screen, &UI_CalendarRewards::OnNextBtnClicked});
}

void UI_CalendarRewards::OnEnable() {
    PlayerUIManager::Instance()->m_CalendarOpen = true;
}

void UI_CalendarRewards::OnDisable() {
    // The manager may already be gone when the screen is disabled, so it is asked for only if it
    // exists.
    if (PlayerUIManager::HasInstance())
        PlayerUIManager::Instance()->m_CalendarOpen = false;
}

void UI_CalendarRewards::Init(bool isAutoOpen) {
    // Sets the flag and reads its old value in one step, so a second call neither lays out the
    // days again nor collects again.
    if (std::exchange(m_IsInit, true))
        return;
    m_LinkBtn->SetActive(!isAutoOpen && IsSeasonRunning());

    const CalendarDataManager& calendars = *CalendarDataManager::Instance();
    const PlayerPreferenceInterface& stored = *PlayerPreferenceInterface::Instance();
    const bool available = calendars.IsCalendarRewardAvailable();
    int calendarId = stored.GetCalendarId();
    // After day 3, a waiting reward makes day 4 the collect day. With none waiting it stays 3,
    // which is then shown as collected today.
    int collectDay = stored.GetLastCalendarDay() + (available ? 1 : 0);
    // In a calendar of seven days this takes a waiting reward after day 7, which gives 8. Without
    // one the finished calendar stays on show.
    if (collectDay > std::ssize(calendars.GetCalendarDataList(calendarId))) {
        const std::optional<int> next = FindNextCalendar(calendarId);
        if (!next)
            return;
        // A calendar that is the only one does not start again.
        if (std::exchange(calendarId, *next) != *next)
            collectDay = 1;
        else if (isAutoOpen)
            UI_Panel::Instance()->OnCloseBtnClicked();
    }
    // If the same calendar came back, the collect day is still past its end, so all its days show
    // as collected and Collect is not called.
    InitItem(calendars.GetCalendarDataList(calendarId), collectDay, available);
}

bool UI_CalendarRewards::Collect(const CalendarData& day) {
    GlobalEvents::SendCollectCalendarRewardEvent(day, LocalDay::Today());
    // Success is read from the state after the event: a reward that is still available was not
    // given. The event must therefore have been dealt with by the time the send returns.
    return !CalendarDataManager::Instance()->IsCalendarRewardAvailable();
}

UI_CalendarRewards_Item& UI_CalendarRewards::AddItem(SceneObject& row, const CalendarData& day, RewardStatusEnum status,
                                                     bool /*isLastDay*/) {
    auto& item = CreateItem<UI_CalendarRewards_Item>(row);
    item.Init(status, day.m_Day, day.m_RewardAmount,
              TemplateDataManager::Instance()->GetIconSprite(day.m_RewardType, day.m_RewardUniqueId));
    return item;
}

void UI_CalendarRewards::OnNextBtnClicked() {
    UI_Panel::Instance()->OnCloseBtnClicked();
    PlayerUIManager::Instance()->OpenSeasonalCalendarRewards(false);
}

} // namespace plink
