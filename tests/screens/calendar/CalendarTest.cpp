/*
 * Tests the daily and seasonal calendars on reward tables that a test has altered. Begin picks the
 * season and makes today's rewards available, the test then changes the live tables, and Greet has
 * the HUD offer what is due. A due seasonal calendar opens first and the daily one follows when it
 * is closed. The tables must be changed before Greet or a tap on the calendar, since the screens
 * take their days from them.
 */
#include "economy/Neighbours.h"
#include "economy/calendar/CalendarDataManager.h"
#include "engine/assets/Pictures.h"
#include "engine/ui/Image.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/UI_UICanvasScript.h"
#include "support/GameTest.h"

namespace plink {
namespace {

using economy::Preferences;

// The calendars with tables that are not as shipped; tests/play has the ordinary weeks.
class CalendarTest : public GameTest {
protected:
    // Leaves today's rewards available, with no calendar open.
    void Begin(const std::string& season) {
        // The season is set first, and the two dates are cleared in the game that results from it.
        Play("set season " + season + "\n skip-tutorial");
        Preferences().SetLastCollectedCalendarDate("");
        Preferences().SetLastCollectedSeasonalCalendarDate("");
    }

    // Returns the manager's own table, keyed by calendar id, so erasing or replacing a day takes
    // effect in the running game.
    static auto& Calendars() { return CalendarDataManager::Instance()->m_CalendarDataDict; }

    void Greet() {
        PlayerUIManager::Instance()->HandleCalendarRewards();
        Play("wait 0.5");
    }
};

TEST_F(CalendarTest, ASeasonWithoutDaysPaysNothingAndDoesNotHoldUpTheDailyCalendar) {
    Begin("SUMMER");
    // 2006 is the summer calendar. Without it the greeting must go straight to the daily calendar.
    Calendars().erase(2006);
    Greet();
    Play("expect panels UI_CalendarRewards\n back");
    // Opened twice, because a page without days must neither pay nor tick anything on a later
    // visit either.
    for (int opening = 0; opening < 2; ++opening)
        Play("tap Calendar\n tap Next\n wait 2\n see-no Tick\n back\n wait 3\n expect panels \"\"\n expect seasonal 0");
}

TEST_F(CalendarTest, ADayThatCannotBeGivenStaysOpenAndTheDailyCalendarStillFollows) {
    Begin("SUMMER");
    Preferences().SetLastSeasonalCalendarDay(2);
    // Days count from 1 but the list from 0, so index 2 holds day 3, the one due after day 2.
    Calendars()[2006][2] = {2006, 3, RewardTypeEnum::TROOPS, "NO_SUCH_TROOP", 1};
    Play("allow-error \"NO_SUCH_TROOP\"");
    Greet();
    Play("wait 2\n see Day2/Tick\n see-no Day3/Tick");
    // The failed day must not be recorded as collected, so it stays available. Closing the page
    // still brings up the daily calendar.
    EXPECT_TRUE(CalendarDataManager::Instance()->IsSeasonalCalendarRewardAvailable());
    Play("back\n wait 3\n expect panels UI_CalendarRewards\n back\n wait 3\n expect panels \"\"");
}

TEST_F(CalendarTest, TheOnlyCalendarEndsForGood) {
    Begin("DEFAULT");
    Calendars().erase(1002);
    // Day 7 is done and no calendar 1002 follows. Although the date says a reward is due, nothing
    // may open by itself or be paid.
    Preferences().SetLastCalendarDay(7);
    Greet();
    Play("expect panels \"\"\n tap Calendar\n see Day7/Tick\n expect rudar 0\n expect buildings 0");
}

TEST_F(CalendarTest, WithoutTheDefaultCalendarTheScreenStaysEmpty) {
    Begin("DEFAULT");
    Calendars().clear();
    // The screen has to open without its days and report the missing calendar instead of failing.
    Play("allow-error \"default calendar with id 1001\"\n tap Calendar\n expect panels UI_CalendarRewards\n see-no "
         "Day1");
}

TEST_F(CalendarTest, ASeasonsDaysMarkWhatIsNotItsCurrency) {
    Begin("CHRISTMAS");
    Greet();
    Play("expect panels UI_SeasonalCalendarRewards\n wait 2");
    const SceneObject& screen = *UI_UICanvasScript::Instance()->Owner().FindBelow("UI_SeasonalCalendarRewards");
    const std::vector<CalendarData>& days =
        CalendarDataManager::Instance()->GetCalendarDataList(Preferences().GetSeasonalCalendarId());
    // Keeps the loop from passing on an empty or nearly empty list.
    ASSERT_GE(days.size(), 3u);
    for (const CalendarData& day : days) {
        const SceneObject& item = *screen.FindBelow("Day" + std::to_string(day.m_Day));
        const bool isItem = day.m_RewardType == RewardTypeEnum::TROOPS || day.m_RewardType == RewardTypeEnum::BUILDINGS;
        // Troops and buildings show no amount, while currencies do.
        EXPECT_EQ(item.Find("AmountBacking")->IsActiveSelf(), !isItem) << day.m_Day;
        const bool isRed = item.Find("Ribbon")->Get<Image>()->GetPicture() == Pictures::Find("kit/ribbon_red");
        // The ribbon is red for whatever is not the season's currency. A troop therefore has a red
        // ribbon and no amount, and another currency has a red ribbon with one.
        EXPECT_EQ(isRed, day.m_RewardType != RewardTypeEnum::SEASONALS) << day.m_Day;
    }
}

} // namespace
} // namespace plink
