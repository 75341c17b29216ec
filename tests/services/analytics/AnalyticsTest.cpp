/*
 * Calls the analytics functions or moves the game in and out of the background, then reads back
 * the events as text and compares names, parameters and order. Events take the player's id and the
 * date from managers that a test adds itself, so it can also leave the player out and see what is
 * sent without one. The tracker is there from the start, but the session begins when a test gives
 * it the focus.
 */
#include "services/analytics/Halyard_AnalyticsInterface.h"

#include "economy/income/TappingManager.h"
#include "engine/core/Clock.h"
#include "foundation/numbers/PlinkNumber.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "services/ads/AdsType.h"
#include "services/analytics/PlayerBehaviorTracker.h"
#include "support/PlatformTest.h"
#include "support/SentAnalytics.h"

namespace plink {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Facade = Halyard_AnalyticsInterface;

class AnalyticsTest : public PlatformTest {
protected:
    // Registered, but not running.
    template <class Manager>
    static Manager& AddIdle() {
        Manager& manager = NewObject().Add<Manager>();
        manager.SetEnabled(false);
        return manager;
    }

    static void AddPlayer() {
        NewObject().Add<PlayerPreferenceInterface>();
        AddIdle<UserAccountManager>().m_UserData.m_UniqueUserID = "AB1";
    }

    // The frames come first, so that events still waiting are written before the file is read.
    std::vector<std::string> Sent() {
        RunFrames();
        return SentAnalytics(Platform::Settings().dataFolder);
    }

    PlayerBehaviorTracker& m_Tracker = NewObject().Add<PlayerBehaviorTracker>();
};

TEST_F(AnalyticsTest, EachComingAndGoingIsOneSessionEvent) {
    AddPlayer();
    // Twelve taps are reported at the first departure and none at the second, so the report must
    // set the count back.
    AddIdle<TappingManager>().m_TapsPerSession = 12;
    RunFrames();
    m_Tracker.OnFocus(true);
    // Frames, since the engine dates a departure long after the last frame at that frame. The clock is then set to the
    // whole seconds that the frames add up to nearly.
    const auto play = [this](double seconds) {
        const double until = Clock::UnixSeconds() + seconds;
        RunSeconds(seconds);
        Clock::Advance(until - Clock::UnixSeconds());
    };
    // Ninety seconds from 12:00 give a length of 1.5 minutes and a departure at 12:01, with the
    // half minute cut off. Ten minutes away lead to 12:11, and another 30 seconds to 12:12 and a
    // length of 0.5.
    play(90.0);
    m_Engine->SetInBackground(true);
    Clock::Advance(600.0);
    m_Engine->SetInBackground(false);
    play(30.0);
    // Copied before the restart, because the events are read afterwards. The restart itself ends
    // the second session and sends its last two events.
    const std::filesystem::path dataFolder = Platform::Settings().dataFolder;
    RestartEngine();

    EXPECT_THAT(
        SentAnalytics(dataFolder),
        ElementsAre(
            R"(session_start {"start_time":"12:00","user_id":"AB1"})",
            R"(session_interrupt {"interrupt_time":"12:01","user_id":"AB1","session_length":"1.5","total_taps":12})",
            R"(taps_per_session {"user_id":"AB1","count":12})",
            R"(session_return {"return_time":"12:11","user_id":"AB1"})",
            R"(session_interrupt {"interrupt_time":"12:12","user_id":"AB1","session_length":"0.5","total_taps":0})",
            R"(taps_per_session {"user_id":"AB1","count":0})"));
}

TEST_F(AnalyticsTest, ASessionThatBeganWithoutAPlayerHasNoLength) {
    RunFrames();
    m_Tracker.OnFocus(true);
    // Without a player this event is dropped and not kept for later, as the list further down
    // shows.
    Facade::TapsPerDay(5);
    EXPECT_THAT(Sent(), IsEmpty());

    AddPlayer();
    // The player now exists, but the session's start was never recorded, so its length is sent as
    // 0.
    m_Engine->SetInBackground(true);
    m_Engine->SetInBackground(false);
    EXPECT_THAT(Sent(), ElementsAre(testing::HasSubstr(R"("session_length":"0")"), StartsWith("taps_per_session"),
                                    StartsWith("session_return")));
}

TEST_F(AnalyticsTest, ABigNumberErrorIsSentEvenWithoutAPlayer) {
    // The byte is no number, so the constructor reports an error. It is taken from the log here,
    // and the event carries "-1" where a player's id would stand.
    PlinkNumber("\xFF", 0);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    EXPECT_THAT(Sent(), ElementsAre(StartsWith(R"(error {"user_id":"-1","error_message":"PlinkNumber(string)")));
}

TEST_F(AnalyticsTest, BuildsNamesAndParametersFromItsArgumentsAndTheDate) {
    AddPlayer();
    Facade::PurchaseItem("BOOST_AUTOTAP", "boost");
    // An unknown category sends nothing, which is why seven calls yield six events.
    Facade::PurchaseItem("X", "hat");
    Facade::WatchAd(AdsType::EARN_GEMS);
    Facade::TapsPerDay(40);
    Facade::MonthlyLogin(2);
    // The 3 becomes part of the event's name, while the day and the calendar's number are sent as
    // parameters.
    Facade::SeasonalCalendarRewardCollected(3, "03/02/2026", 1);
    Facade::RareSpawnEventEnded(5, true, 17);
    EXPECT_THAT(
        Sent(),
        ElementsAre(
            R"(boostPurchase {"item_ref":"BOOST_AUTOTAP","user_id":"AB1"})", R"(watch_ad {"type":"EARN_GEMS"})",
            R"(taps_per_day {"user_id":"AB1","day":"Monday","count":40})",
            R"(monthly_login {"user_id":"AB1","month":"3","year":"2026","count":2})",
            R"(seasonal_calendar_reward_3_collected {"user_id":"AB1","day_collected":"03/02/2026","calendar_id":1})",
            R"(rare_spawn_ended {"user_id":"AB1","number_spawned":5,"rare_event_won":true,"time_left":17})"));
}

} // namespace
} // namespace plink
