/*
 * Decides in advance how the next advertisement ends, shows it and checks what the player gets. A
 * journal records events in the order they arrive, which tells a payment from a mere count. The
 * later tests turn to the limited number of gem advertisements: the count and its timer are
 * written directly into the shared controller, then time passes by waiting, by a stall or by an
 * absence.
 */
#include "foundation/startup/Global_TransitionManager.h"
#include "hud/HudTest.h"
#include "platform/Platform.h"
#include "platform/services/Advertisements.h"
#include "services/ads/AdsManager.h"
#include "services/ads/ShopAdsDataController.h"

namespace plink {
namespace {

using testing::ElementsAre;

class AdsTest : public HudTest {
protected:
    static ShopAdsDataController& Budget() { return *ShopAdsDataController::Instance(); }

    // The result has to be scripted before the advertisement is requested. The half second lets it
    // end and its callbacks run before the caller looks.
    void Show(AdsType type, AdResult result, Callback<> failedAction = nullptr) {
        Platform::Ads().ScriptNext(result);
        AdsManager::Instance()->ShowRewardedAd(type, nullptr, std::move(failedAction));
        Play("wait 0.5");
    }
    void WatchForGems() {
        Show(AdsType::EARN_GEMS, AdResult::Finished);
        Play("see \"Thanks for watching\"\n tap OK");
    }
};

TEST_F(AdsTest, OnlyAFinishedAdvertisementPaysButEveryOneShownCounts) {
    // The journal is also the owner of the listeners, and their entries share one list, so the
    // order between the events is tested as well.
    GlobalEvents::OnAdFinished.Add(&m_Journal, [&](int type) { m_Journal.entries.push_back(std::to_string(type)); });
    GlobalEvents::OnAchievementProgress.Add(&m_Journal, [&](const std::string& category, int) {
        if (category == "VIDEO_WATCH")
            m_Journal.entries.push_back("counted");
    });
    Show(AdsType::PRESTIGE, AdResult::Finished, m_Journal.Note("failed"));
    // The advertisement is counted before it pays, and the payment names its type by number, here
    // 4 for PRESTIGE.
    EXPECT_THAT(m_Journal.Take(), ElementsAre("counted", "4"));
    Show(AdsType::PRESTIGE, AdResult::Skipped, m_Journal.Note("failed"));
    EXPECT_THAT(m_Journal.Take(), ElementsAre("counted"));
    Show(AdsType::PRESTIGE, AdResult::Failed, m_Journal.Note("failed"));
    EXPECT_THAT(m_Journal.Take(), ElementsAre("counted", "failed"));
    // The flag must be cleared after a failure as well, since the next calls show further
    // advertisements.
    EXPECT_FALSE(AdsManager::Instance()->m_ShowingAd);

    Play("allow-error \"The ad failed to be shown.\"");
    // Without a failed action the player is told by a message instead.
    Show(AdsType::RARE_SPAWN, AdResult::Failed);
    Play("see \"Ads Failed\"\n tap OK");
    // Empties the journal, so that the last check sees nothing but the unavailable case, in which
    // neither a count nor a failure is noted.
    m_Journal.Take();

    Platform::Ads().SetAvailable(false);
    Show(AdsType::PRESTIGE, AdResult::Finished, m_Journal.Note("failed"));
    Play("see \"Ads Unavailable\"");
    EXPECT_THAT(m_Journal.Take(), testing::IsEmpty());
}

TEST_F(AdsTest, TheBoostResetIsGrantedWhenTheServiceFailsButNotOffline) {
    Play("see-no ResetBoosts\n give hq 50");
    GlobalEvents::OnResetBoostCooldowns.Add(m_Journal.Note("reset"));
    Play("online off\n wait 4\n tap ResetBoosts\n tap Confirm\n see \"No Internet Connection\"\n tap OK");
    EXPECT_THAT(m_Journal.Take(), testing::IsEmpty());

    // With the network on, a failed advertisement grants the reset all the same, and its cooldown
    // of 15 minutes starts to run down.
    Platform::Ads().ScriptNext(AdResult::Failed);
    Play("online on\n wait 4\n tap ResetBoosts\n tap Confirm\n wait 0.5\n see \"14:59\"");
    EXPECT_THAT(m_Journal.Take(), ElementsAre("reset"));

    // 890 of the 900 seconds pass while the game is closed, and the last ten while it runs.
    Play("restart 890\n begin\n see ResetBoosts/Timer\n wait 10\n see-no ResetBoosts/Timer\n tap-while Confirm");
    Platform::Ads().SetAvailable(false);
    Play("tap ResetBoosts\n tap Confirm\n see ResetBoosts/Timer");
}

TEST_F(AdsTest, ASkippedResetPaysNothingAndLeavesTheButtonToTryAgain) {
    Play("give hq 50\n wait 4");
    GlobalEvents::OnResetBoostCooldowns.Add(m_Journal.Note("reset"));
    // A skip is the player's own choice, so unlike a failure it grants nothing and starts no
    // cooldown.
    Platform::Ads().ScriptNext(AdResult::Skipped);
    Play("tap ResetBoosts\n tap Confirm\n wait 0.5\n see-no ResetBoosts/Timer");
    EXPECT_THAT(m_Journal.Take(), testing::IsEmpty());

    Platform::Ads().ScriptNext(AdResult::Finished);
    Play("tap ResetBoosts\n see \"COOLDOWN RESET\"\n tap Confirm\n wait 0.5\n see \"14:59\"");
    EXPECT_THAT(m_Journal.Take(), ElementsAre("reset"));
}

TEST_F(AdsTest, AGemAdvertisementPaysTwoToFiveAndTakesItsTimeToComeBack) {
    // The budget starts at three, and each advertisement watched takes one.
    for (int left = 2; left >= 0; --left) {
        const int before = Player().m_Gems;
        WatchForGems();
        EXPECT_THAT(Player().m_Gems - before, testing::AllOf(testing::Ge(2), testing::Le(5)));
        EXPECT_EQ(Budget().m_CurrentAvailableAds, left);
    }
    // The timer started with the first advertisement and was not set back by the next two, so a
    // few seconds of the 900 are gone.
    EXPECT_NEAR(Budget().m_CooldownTimeRemaining, 895.0f, 5.0f);
    Budget().m_CooldownTimeRemaining = 1.0f;
    Play("wait 2");
    EXPECT_EQ(Budget().m_CurrentAvailableAds, 1);
}

// The seconds of a stall past a regain count toward the next one, while there is a next one.
TEST_F(AdsTest, AStallPastARegainCountsTheRestTowardTheNext) {
    const struct {
        int ads, adsAfter;
        // The stall runs 4.5 seconds past the regain. From one to two they count, and 900 less 4.5
        // leaves 895.5. From two to three the budget is full, so the timer stays at 900.
        float timerAfter;
    } cases[] = {{1, 2, 895.5f}, {2, 3, 900.0f}};
    for (const auto& [ads, adsAfter, timerAfter] : cases) {
        SCOPED_TRACE(ads);
        Budget().m_CurrentAvailableAds = ads;
        Budget().m_CooldownTimeRemaining = 5.0f;
        Play("stall 9.5");
        EXPECT_EQ(Budget().m_CurrentAvailableAds, adsAfter);
        EXPECT_NEAR(Budget().m_CooldownTimeRemaining, timerAfter, 0.1f);
    }
}

TEST_F(AdsTest, TheBudgetRegainsDuringAnAbsenceAndAReloadDoesNotCountItAgain) {
    const struct {
        int ads, away, adsAfter;
        // The next regain is 300 seconds away and further ones follow every 900. An absence of
        // 2,000 seconds passes those at 300 and 1,200 and stops 100 short of the one at 2,100. A
        // clock that has gone back counts as no time at all.
        float timerAfter;
    } cases[] = {{0, 2000, 2, 100}, {0, 1000, 1, 200}, {1, 200, 1, 100}, {1, 2400, 3, 0}, {1, -5000, 1, 300}};
    for (const auto& [ads, away, adsAfter, timerAfter] : cases) {
        SCOPED_TRACE(away);
        Budget().m_CurrentAvailableAds = ads;
        Budget().m_CooldownTimeRemaining = 300.0f;
        Play("restart " + std::to_string(away) + "\n begin");
        // Loads the game again with almost no time away. If the absence were counted twice, the
        // budget would now be too high or the timer too low.
        Global_TransitionManager::Instance()->LoadLoadingScene();
        Play("wait 0.2\n begin");
        EXPECT_EQ(Budget().m_CurrentAvailableAds, adsAfter);
        // With a full budget there is no next regain, so the timer is not compared.
        if (adsAfter < Budget().m_MaxAvailableAds) {
            EXPECT_NEAR(Budget().m_CooldownTimeRemaining, timerAfter, 10.0f);
        }
    }
}

} // namespace
} // namespace plink
