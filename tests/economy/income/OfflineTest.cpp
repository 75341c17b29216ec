/*
 * Checks what the player is paid for time spent away from the game. An absence is measured when
 * the game comes back, paid at the facility rate up to a cap, and must not be paid a second time
 * by a later event, return or restart. Short absences are settled by the running manager, long
 * ones by the manager that a reload creates; a handle taken beforehand tells the two apart.
 * Automatic taps from boosts are added on top.
 */
#include "economy/EconomyTest.h"

#include "economy/boosts/BoostDataContainer.h"
#include "economy/story/StoryEventsManager.h"
#include "engine/core/Clock.h"
#include "services/ads/AdsManager.h"

#include <array>

namespace plink {
namespace {

constexpr int kRate = 10;
constexpr int kHour = 3600;

// Earns 10 a second, and has just been paid and saved.
class OfflineTest : public EconomyTest {
protected:
    OfflineTest() {
        ReachFacilityLevel(0, 4);
        AwaitTick();
    }

    // Returns just after a payment, so that hardly any part of an unpaid second is carried into
    // the absence that a test measures.
    static void AwaitTick() {
        const PlinkNumber before = Account().GetRudar();
        RunUntil([&] { return Account().GetRudar() > before; });
    }
    static int CapSeconds() { return Income().GetCurrentOfflineVaziGenerationMaxDuration() / 1000; }
    // Nothing that could pay an absence again does.
    void ExpectSettled() {
        // Tries three ways to a second payment: the event that follows loading, a return after
        // less than ten seconds, and a new start.
        EXPECT_EQ(Earned([] { GlobalEvents::SendFacilitiesLoadedEvent(); }), 0);
        EXPECT_EQ(Earned([&] { Away(1); }), 0);
        EXPECT_EQ(Earned([&] { Restart(); }), 0);
    }
};

TEST_F(OfflineTest, AShortAbsenceIsPaidOnceFromTenSecondsOn) {
    const Handle<RudarGenerationManager> manager = Income();
    // Seconds are rounded, so 9.4 falls short of ten and 10.6 pays 11. The case of -500 sets the
    // clock back and pays nothing; the 30 s after it are paid in full, so the absence is counted
    // from the new, earlier time.
    const std::pair<double, int> cases[] = {{9.4, 0}, {10.6, 11}, {119.0, 119}, {-500.0, 0}, {30.0, 30}};
    for (const auto& [away, paidSeconds] : cases)
        EXPECT_EQ(Earned([&] { Away(away); }), paidSeconds * kRate) << away;
    EXPECT_TRUE(manager) << "there was a reload";
    ExpectSettled();
}

TEST_F(OfflineTest, ALongAbsenceIsPaidOnceThroughTheReload) {
    const Handle<RudarGenerationManager> manager = Income();
    EXPECT_EQ(Earned([&] { Away(600); }), 600 * kRate);
    // The handle is empty because the reload destroyed the manager it pointed to.
    EXPECT_FALSE(manager);
    ExpectSettled();
}

TEST_F(OfflineTest, AnAbsenceAcrossAQuitIsPaidOnceAndAClockSetBackPaysNothing) {
    EXPECT_EQ(Earned([&] { Restart(kHour); }), kHour * kRate);
    ExpectSettled();
    EXPECT_EQ(Earned([&] { Restart(-kHour); }), 0);
}

TEST_F(OfflineTest, AnAdvertisementIsNoAbsence) {
    const Handle<RudarGenerationManager> manager = Income();
    NewObject().Add<AdsManager>().m_ShowingAd = true;
    m_Engine->SetInBackground(true);
    EXPECT_TRUE(m_Sandbox.notifications.empty());
    // The 300 s are neither paid nor followed by a reload, and the next absence of 20 s does not
    // make up for them.
    EXPECT_EQ(Earned([&] { Away(300); }), 0);
    EXPECT_TRUE(manager);
    AdsManager::Instance()->m_ShowingAd = false;
    EXPECT_EQ(Earned([&] { Away(20); }), 20 * kRate);
}

TEST_F(OfflineTest, ThePopupKeepsItsAmountAndAnUnavailableAdvertisementReleasesIt) {
    Away(60);
    // Puts the popup back to holding its 60 s unclaimed. The second absence is then paid on its
    // own and must not replace the held amount, which is still 600 when claimed.
    Income().m_OfflineRudarConsumed = false;
    EXPECT_EQ(Earned([&] { Away(20); }), 20 * kRate);
    EXPECT_EQ(Earned([] { Income().GeneratePassiveRudarOffline(true); }), 60 * kRate);

    Income().m_OfflineRudarConsumed = false;
    Income().WatchAds();
    EXPECT_TRUE(Income().m_OfflineRudarConsumed);
}

TEST_F(OfflineTest, StoragesRaiseTheCapWhichTheNotificationAnnounces) {
    // Two storages raise the cap from 7200 to 9000 s, 900 s each, so an absence of 10800 s is paid
    // for 9000. Thirty would come to 34200 s and are held at 8 hours.
    OwnBuildings("BUILD_ALL_SILOCOIN_ALL_LO_1STAR", 2);
    m_Engine->SetInBackground(true);
    ASSERT_EQ(m_Sandbox.notifications.size(), 1u);
    EXPECT_EQ(m_Sandbox.notifications.at(1).delaySeconds, 9000);
    EXPECT_EQ(Earned([&] { Away(3 * kHour); }), 9000 * kRate);
    EXPECT_TRUE(m_Sandbox.notifications.empty());

    OwnBuildings("BUILD_ALL_SILOCOIN_ALL_LO_1STAR", 30);
    EXPECT_EQ(CapSeconds(), 8 * kHour);
}

TEST_F(OfflineTest, FinishingTheStorageStoryGivesTheLongestCap) {
    const std::pair<int, int> hoursAtStage[] = {{0, 2}, {3, 2}, {4, 8}, {99, 8}};
    for (const auto& [stage, hours] : hoursAtStage) {
        Account().m_UserData.m_CurrentActiveStoryQuests[1] = stage;
        EXPECT_EQ(CapSeconds(), hours * kHour) << "stage " << stage;
    }
    // The stage is still 99 from the loop, but without a story in the list it no longer counts as
    // finished.
    StoryEventsManager::Instance()->m_StoryQuestList.clear();
    EXPECT_EQ(CapSeconds(), 2 * kHour);
}

// An absence of 100 s pays the automatic taps of the seconds in which the run went on, at the raised rate while the
// rate boost went on too; what is left of a run at the return is paid as it runs on.
TEST_F(OfflineTest, BoostsCountForTheSecondsOfTheAbsenceInWhichTheyRan) {
    ReachHQLevel(150);
    const int perTap = 158;
    const auto tapsPaid = [&](int tapLeft, int rateLeft) {
        const int returnTime = static_cast<int>(std::round(Clock::UnixSeconds())) + 100;
        Preferences().SetBoostActiveEndTimestamp(BoostType::BOOST_AUTOTAP, returnTime + tapLeft);
        Preferences().SetBoostActiveEndTimestamp(BoostType::BOOST_ACTIVEKOINSRATE, returnTime + rateLeft);
        // Takes off the 1000 that the facility earns in 100 s, leaving only the automatic taps.
        return Earned([&] { Away(100); }) - PlinkNumber(100 * kRate);
    };
    // The ends of both runs, in seconds after the return, and the seconds of the absence raised and plain.
    const std::array<std::array<int, 4>, 6> cases{{
        {-150, 50, 0, 0},
        {-1, -150, 0, 99},
        {-40, -80, 20, 40},
        {60, -80, 20, 80},
        {60, 20, 100, 0},
        {200, 200, 100, 0},
    }};
    // There are 5 automatic taps a second. For -40 and -80 the taps ran for 60 s of the absence
    // and the raised rate for the first 20 of them: (20 x 2 + 40) x 5 x 158 = 63200.
    for (const auto& [tapLeft, rateLeft, raised, plain] : cases)
        EXPECT_EQ(tapsPaid(tapLeft, rateLeft), (raised * 2 + plain) * 5 * perTap) << tapLeft << " " << rateLeft;
}

} // namespace
} // namespace plink
