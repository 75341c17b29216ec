/*
 * Plays the economy through the running game: taps, absences, advertisements, purchases, gem
 * items, boosts, stories and seasons. Scripts act on the HUD, while the tests read rates and
 * balances from the managers and compare what was earned with what the rates should give. Income
 * continues while a script runs, so payments for time are checked with a small margin, and exact
 * sums are used where no passive income disturbs them. Restarts within a test show what was saved.
 */
#include "economy/EconomyTest.h"

#include "app/driver/Shown.h"
#include "economy/boosts/BoostDataContainer.h"
#include "economy/facilities/FacilityData.h"
#include "economy/hq/HQ_RuntimeData.h"
#include "economy/income/TappingManager.h"
#include "economy/story/StoryEventsManager.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/text/Global_Localisation.h"
#include "hud/PlayerUIManager.h"
#include "platform/Platform.h"
#include "platform/services/Advertisements.h"
#include "support/GameTest.h"

// Where the economy meets the island, the HUD and the advertisements.
namespace plink {
namespace {

using enum RewardTypeEnum;

class EconomyInGameTest : public GameTest {
protected:
    EconomyInGameTest() { Play("skip-tutorial"); }

    // What the commands pay beside the ticks, counted in seconds of passive income.
    int SecondsPaidBy(std::string_view script) {
        // Read before the script runs, and it must be above zero for the count below to end, so
        // callers first reach a facility level.
        const PlinkNumber rate = Income().GetFinalPassiveRate();
        const PlinkNumber earned = Earned([&] { Play(script); });
        int seconds = 0;
        // Counts the whole seconds that fit into the earnings: at a rate of 10, earnings of 605
        // give 60.
        while (rate * PlinkNumber(seconds + 1) <= earned)
            ++seconds;
        return seconds;
    }
};

// Ticks go on while the commands run.
auto About(int seconds) {
    return testing::AllOf(testing::Ge(seconds), testing::Le(seconds + 4));
}

TEST_F(EconomyInGameTest, CoinsPourFromTheHeadOnlyWhileThePlayerTaps) {
    const TappingManager& tapping = *TappingManager::Instance();
    const auto coins = [&] {
        return std::array{tapping.m_CoinWaterfall->ParticleCount(), tapping.m_TapRatePsys->ParticleCount()};
    };
    EXPECT_THAT(coins(), testing::Each(0));
    Play("tap-at 0.5 0.5 40");
    EXPECT_THAT(coins(), testing::Each(testing::Gt(0)));

    // The meter has to drain first, as coins are still released until then. The last coin can then
    // live for the longest lifetime, and one more frame removes it.
    ASSERT_TRUE(RunUntil([&] { return tapping.GetTapMeter() == 0.0f; }, 2.0));
    RunSeconds(tapping.m_CoinWaterfall->m_Settings.lifetime.max + kFrameSeconds);
    EXPECT_EQ(coins()[0], 0);
    RunSeconds(5);
    EXPECT_THAT(coins(), testing::Each(0));
}

TEST_F(EconomyInGameTest, TouchesOnTheHudOrBesideAPopupAreNoTaps) {
    // Without a facility there is no passive income, so exactly zero means that no touch was
    // counted as a tap.
    EXPECT_EQ(Earned([&] { Play("tap MenuArrow\n wait 0.5\n tap TabFacilities\n back\n wait 0.5"); }), 0);
    EXPECT_EQ(Earned([&] { Play("back\n see \"EXIT GAME\"\n tap-at 0.5 0.2"); }), 0);
}

TEST_F(EconomyInGameTest, EveryKindOfAbsenceIsWelcomedAndPaidOnce) {
    ReachFacilityLevel(0, 4);
    // After 60 seconds the game simply goes on, while the longer absence and the restart need a
    // new begin.
    const std::pair<std::string, int> absences[] = {
        {"away 60", 60}, {"away 600\n begin", 600}, {"restart 3600\n begin", 3600}};
    for (const auto& [absence, seconds] : absences) {
        SCOPED_TRACE(absence);
        EXPECT_THAT(SecondsPaidBy(absence + "\n wait 0.5\n see \"WELCOME BACK!\"\n tap Cancel"), About(seconds));
        // Eight seconds are too few for a welcome or for pay, and the restart would show whether
        // the earlier absence is paid a second time.
        EXPECT_THAT(SecondsPaidBy("away 8\n restart\n begin\n see-no \"WELCOME BACK!\""), About(0));
    }
}

TEST_F(EconomyInGameTest, OnlyAFinishedAdvertisementPaysAgainAndNoneStopsTheNextWelcome) {
    ReachFacilityLevel(0, 4);
    // Failed comes again after Finished, so a payment that carried over from the finished one
    // would be noticed.
    for (const AdResult result : {AdResult::Failed, AdResult::Skipped, AdResult::Finished, AdResult::Failed}) {
        SCOPED_TRACE(static_cast<int>(result));
        Play("away 100\n wait 0.5\n see \"WELCOME BACK!\"");
        // Set before the tap on Confirm, which starts the advertisement.
        Platform::Ads().ScriptNext(result);
        // A skipped advertisement leaves no popup to close, the other results leave one with OK.
        const std::string answer = result == AdResult::Skipped ? "" : "tap OK\n";
        // The absence itself was paid in the script above, outside this measurement, so 100
        // seconds here are the second payment.
        EXPECT_THAT(SecondsPaidBy("tap Confirm\n wait 0.5\n" + answer + "expect panels \"\""),
                    About(result == AdResult::Finished ? 100 : 0));
    }
}

TEST_F(EconomyInGameTest, TheBuyMultiplierChargesForEveryLevel) {
    Play("give hq 30\n tap MenuArrow\n wait 0.5");
    // The first tap on the multiplier gives 10 and the next one 100.
    for (const int levels : {10, 100}) {
        Play("tap BuyMultiplier");
        const int level = Account().GetHQLevel();
        PlinkNumber price;
        for (int step = 0; step < levels; ++step)
            price += HQ().GetUpgradeCost(level + step, 1);
        // The price is the sum of single levels, plus one. If the purchase charged anything else,
        // the remainder would not be exactly 1.
        Account().SetRudar(price + PlinkNumber(1));
        Play("tap HQRow/Buy\n expect rudar 1");
        EXPECT_EQ(Account().GetHQLevel(), level + levels);
    }
}

TEST_F(EconomyInGameTest, ARateBonusIsAnnouncedOnlyWhenItHasGrown) {
    const auto isAnnouncedAfterBuying = [&](int levels) {
        PlayerUIManager::Instance()->m_BuyMultiplier = levels;
        // Just enough for this purchase, at the level reached by the previous one.
        Account().SetRudar(HQ().GetUpgradeCost(Account().GetHQLevel(), levels));
        HQ().UpgradeHQ(true);
        RunFrames();
        return Shown::Has({"has been increased by 1.5 times", true});
    };
    // The preview of a hundred levels reaches past the table from here on.
    Play("give hq 60");
    HQ().GetIncreaseInVaziRate(60, 100);
    // The hundred levels and the first ten after them bring no new bonus, even though the preview
    // was asked for a bonus above. The next ten bring the one of 1.5.
    EXPECT_FALSE(isAnnouncedAfterBuying(100));
    EXPECT_FALSE(isAnnouncedAfterBuying(10));
    EXPECT_TRUE(isAnnouncedAfterBuying(10));
}

TEST_F(EconomyInGameTest, GemItemsMultiplyTheRatesAndOutlastAPrestigeWithTheSeasonalOnes) {
    Play("give hq 400");
    ReachFacilityLevel(0, 1);
    const PlinkNumber perTap = Income().GetFinalActiveRate();
    const PlinkNumber perSecond = Income().GetFinalPassiveRate();
    const auto grant = [](RewardTypeEnum type, int amount, const char* item) {
        EXPECT_TRUE(Account().GetReward(type, amount, item)) << item;
    };
    grant(TROOPS, 2, "PLK_TROOP_VARN_CHICK_01");
    grant(TROOPS, 1, "PLK_TROOP_2018XMAS_TIKO_SLEIGH");
    grant(TROOPS, 1, "TROOP_TIKO_01_1STAR");
    grant(BUILDINGS, 1, "PLK_BUILD_TIKO_BUBBLETEA_01_PINK");
    grant(BUILDINGS, 1, "PLK_BUILD_2018XMAS_VARN_IGLOO_RED");
    grant(BUILDINGS, 1, "BUILD_ALL_SILOCOIN_ALL_LO_1STAR");
    // Multiples of the rates read before the items were granted, which therefore have to be taken
    // first.
    EXPECT_EQ(Income().GetFinalActiveRate(), perTap * PlinkNumber(9));
    EXPECT_EQ(Income().GetFinalPassiveRate(), perSecond * PlinkNumber(3));
    Play("expect troops 4\n expect buildings 3");

    GlobalEvents::SendPrestigeEvent();
    for (const char* when : {"at once", "after a restart"}) {
        SCOPED_TRACE(when);
        // One ordinary troop and one ordinary building are lost, 4 to 3 and 3 to 2. The gem and
        // seasonal items stay, and with them the factors of 9 and 3, while the active rate now
        // starts from HQ level 25.
        Play("expect troops 3\n expect buildings 2");
        EXPECT_EQ(Income().GetFinalActiveRate(), HQ().GetActiveVaziRate(25) * PlinkNumber(9));
        EXPECT_EQ(Income().GetFinalPassiveRate(), perSecond * PlinkNumber(3));
        Play("restart\n begin");
    }
}

TEST_F(EconomyInGameTest, TheRateBoostsEffectWindsDownAndIsWholeAgainForTheNextRun) {
    Play("give hq 150");
    BoostDataContainer& boost = Boost(BoostType::BOOST_ACTIVEKOINSRATE);
    const ParticleSystem& rays = *boost.m_AbilityObject->GetAllInChildren<ParticleSystem>().front();
    const SceneObject& rainbow = *boost.m_AbilityObject->FindBelow("Rainbow");
    for (int run = 0; run < 2; ++run) {
        Play("tap BOOST_ACTIVEKOINSRATE_Button\n wait 3");
        EXPECT_TRUE(rays.IsEmitting());
        EXPECT_EQ(rainbow.LocalScale().x, 1.0f);
        // Shortens the run. After 6.8 of these 7 seconds the boost is still on, but its rays have
        // stopped and the rainbow has shrunk to nothing. The further half second passes the end.
        boost.m_StateDurationRemaining = 7.0f;
        RunSeconds(6.8);
        EXPECT_FALSE(rays.IsEmitting());
        EXPECT_EQ(rainbow.LocalScale().x, 0.0f);
        RunSeconds(0.5);
        // Without this the button would still be cooling down when the second run taps it.
        GlobalEvents::SendResetBoostCooldowns();
        RunFrames();
    }
}

TEST_F(EconomyInGameTest, TheQuestButtonTellsAStoryLineAndThenAnnouncesIt) {
    Play("give hq 250\n tap UI_QuestButton\n wait-for Dialogue\n tap-while Dialogue");
    EXPECT_TRUE(Shown::Has({Global_Localisation::GetText("QUEST_ADDED"), true}));
    // The story begun by the dialogue must be found again after a restart.
    Play("restart\n begin");
    EXPECT_NE(StoryEventsManager::Instance()->GetCurrentStage(3), nullptr);
    EXPECT_EQ(StoryEventsManager::Instance()->GetCurrentStage(6), nullptr);
}

TEST_F(EconomyInGameTest, TheNamingStoryEndsInTheNamePopupWhichCompletesIt) {
    Play("give hq 100\n tap UI_QuestButton\n wait-for Dialogue\n tap-while Dialogue\n wait 0.5");
    // The dialogue alone does not complete the task, only the name entered in the popup does.
    EXPECT_FALSE(StoryEventsManager::Instance()->IsAnyTaskComplete());
    Play("tap UI_Register/Name\n type Ada\n tap Confirm\n wait 1");
    EXPECT_TRUE(StoryEventsManager::Instance()->IsAnyTaskComplete());
}

TEST_F(EconomyInGameTest, ANewSeasonTellsWhatTheLastOnesCurrencyCameTo) {
    // The season is in force before the currency is set, so that the change to EASTER finds 50 to
    // convert.
    Play("set season SPRING\n restart\n begin");
    Account().SetSeasonalCurrency(50);
    // Fifty at three times the active rate each make 150. The rate is read before the season
    // changes.
    const PlinkNumber converted = Income().GetFinalActiveRate() * PlinkNumber(150);
    EXPECT_EQ(Earned([&] { Play("set season EASTER\n restart\n begin"); }), converted);
    Play("see \"A total of 50\"");
}

} // namespace
} // namespace plink
