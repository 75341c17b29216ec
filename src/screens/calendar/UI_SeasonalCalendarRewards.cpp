/*
 * Runs the season's login calendar, decorated with the season's pictures. Build makes the frame,
 * adds the garlands and hooks up the close and link buttons; Init picks the day that is due and
 * lays out the days, which calls back into Collect and AddItem. Whether the grant failed is kept
 * from Collect until the screen is closed, where it decides which calendar may open next.
 */
#include "screens/calendar/UI_SeasonalCalendarRewards.h"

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
#include "screens/calendar/UI_SeasonalCalendarRewards_Item.h"

namespace plink {

using namespace hud;

namespace {

// Garlands along the top and the sides, and the season's currency on the lower corners.
void Decorate(const Image& frame) {
    // Each call puts its picture at the same sibling index, so a later decoration goes in ahead of
    // the earlier ones.
    const auto add = [&](const char* name, const Placement& placement, const Picture& picture) -> Image& {
        Image& decoration = kit::AddIcon({frame, name, placement.Floating()});
        decoration.SetPicture(picture);
        // Over the days, and below the title and the close button.
        decoration.Owner().SetSiblingIndex(1);
        return decoration;
    };
    // One side picture serves both sides.
    const auto [top, side] = RealSeasonalShopDataManager::GetSeasonalDecoration(Settings().m_CurrentSeason);
    add("TopDecoration", At::TopCenter(1024, 192).Moved(0, 128), top);
    // Shifted outwards by 64, half its width, and mirrored by the one on the right.
    add("LeftDecoration", At::TopLeft(128, 512).Moved(-64, -96), side);
    add("RightDecoration", At::TopRight(128, 512).Moved(64, -96), side);
    const Picture currency = Settings().GetSeasonalSprite();
    add("BottomLeftDecoration", At::BottomLeft(136, 136).Moved(-40, -40), currency);
    add("BottomRightDecoration", At::BottomRight(136, 136).Moved(40, -40), currency);
}

} // namespace

void UI_SeasonalCalendarRewards::Build(SceneObject& root) {
    auto& screen = root.Add<UI_SeasonalCalendarRewards>();
    const auto panel = screen.AddFrame(RealSeasonalShopDataManager::GetLocalisedSeasonalCalendarTitle(), "Previous",
                                       Localised("MENU_REWARDS_TITLE"), "UI/UIAssets/HUD/ArrowLeft");
    Decorate(panel.frame);
    // AddFrame has already hooked closing the panel to this button. HandleClosed closes nothing
    // itself; it only sees to what opens next.
    panel.close.OnClick({&screen, &UI_SeasonalCalendarRewards::HandleClosed});
    screen.m_LinkBtn->OnClick({&screen, &UI_SeasonalCalendarRewards::OnPrevBtnClicked});
}

void UI_SeasonalCalendarRewards::OnEnable() {
    PlayerUIManager::Instance()->m_SeasonalCalendarOpen = true;
}

void UI_SeasonalCalendarRewards::OnDisable() {
    if (PlayerUIManager::HasInstance())
        PlayerUIManager::Instance()->m_SeasonalCalendarOpen = false;
}

void UI_SeasonalCalendarRewards::Init(bool isAutoOpen) {
    // A repeated call returns here, before it could collect a second time.
    if (std::exchange(m_IsInit, true))
        return;
    // The link is hidden when the screen opened by itself; the player then leaves by the close
    // button.
    m_LinkBtn->SetActive(!isAutoOpen);

    CalendarDataManager& calendars = *CalendarDataManager::Instance();
    const PlayerPreferenceInterface& stored = *PlayerPreferenceInterface::Instance();
    // Asked first, since it starts a new season's calendar.
    const bool available = calendars.IsSeasonalCalendarRewardAvailable();
    const std::vector<CalendarData>& days = calendars.GetCalendarDataList(stored.GetSeasonalCalendarId());
    if (!days.empty()) {
        // With seven days and the last one collected, a waiting reward gives 8, which is cut back
        // to 7, so the last day is due again. With none waiting it is 7 already and shows as
        // collected today.
        const int collectDay = stored.GetLastSeasonalCalendarDay() + (available ? 1 : 0);
        InitItem(days, std::min(collectDay, int(days.size())), available);
    } else if (const std::optional<int> standIn = FindNextCalendar(stored.GetSeasonalCalendarId())) {
        // Another season's days are only shown.
        InitItem(calendars.GetCalendarDataList(*standIn), 0, false);
    }
}

bool UI_SeasonalCalendarRewards::Collect(const CalendarData& day) {
    GlobalEvents::SendCollectSeasonalCalendarRewardEvent(day, LocalDay::Today());
    // A reward still available after the event was not given. The result is kept as well as
    // returned, because HandleClosed needs it later.
    m_GrantFailed = CalendarDataManager::Instance()->IsSeasonalCalendarRewardAvailable();
    return !m_GrantFailed;
}

UI_CalendarRewards_Item& UI_SeasonalCalendarRewards::AddItem(SceneObject& row, const CalendarData& day,
                                                             RewardStatusEnum status, bool isLastDay) {
    auto& item = CreateItem<UI_SeasonalCalendarRewards_Item>(row);
    // The last day is passed on as the extra day, the one that can be collected repeatedly.
    item.InitItem(status, day.m_Day, day.m_RewardAmount,
                  TemplateDataManager::Instance()->GetIconSprite(day.m_RewardType, day.m_RewardUniqueId),
                  day.m_RewardType, isLastDay);
    // Goes round the status check in AutoCollect, so the last day's countdown runs even when it is
    // not the day being collected.
    if (isLastDay)
        item.ForceAppear();
    return item;
}

// The daily calendar follows if its reward waits. After a failed grant the HUD's check would only open this one again.
void UI_SeasonalCalendarRewards::HandleClosed() {
    PlayerUIManager& hud = *PlayerUIManager::Instance();
    // The flag is also false when nothing was due, so the HUD's check runs in that case too.
    if (!m_GrantFailed)
        hud.CheckCalendarRewards();
    else if (CalendarDataManager::Instance()->IsCalendarRewardAvailable())
        hud.OpenCalendarRewards(true);
}

void UI_SeasonalCalendarRewards::OnPrevBtnClicked() {
    // Closes through the panel and not through the close button, so HandleClosed does not run and
    // the daily calendar is asked for only once, below.
    UI_Panel::Instance()->OnCloseBtnClicked();
    PlayerUIManager::Instance()->OpenCalendarRewards(false);
}

} // namespace plink
