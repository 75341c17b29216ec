#include "support/GameTest.h"

#include "PacingBot.h"
#include "engine/core/Random.h"

#include <iostream>

namespace plink {
namespace {

// Whether the shipped tables make a game that is neither a crawl nor over at once. Times are in minutes of play.
class PacingTest : public GameTest {
protected:
    static constexpr double kHour = 60.0;

    // --gtest_random_seed=N plays with other raids and quests.
    PacingTest() {
        Random::Seed(1 + GTEST_FLAG_GET(random_seed));
        Play("raids on");
    }

    PacingBot m_Bot{m_Driver, std::cout};
};

TEST_F(PacingTest, TheTutorialIsShortAndTheFirstHourNeverStalls) {
    m_Bot.PlayTutorial();
    std::cout << "Tutorial: " << m_Bot.Minutes() << " min\n";
    EXPECT_LT(m_Bot.Minutes(), 10.0);

    m_Bot.PlayUntil(kHour);
    std::cout << "Longest with nothing affordable: " << m_Bot.LongestWithNothingAffordable() << " s\n"
              << "Longest without a purchase: " << m_Bot.LongestWithoutPurchase() << " s\n";
    EXPECT_LE(m_Bot.LongestWithNothingAffordable(), 120.0);
    EXPECT_FALSE(m_Bot.CanPrestige());
    // Or the bot was stuck, and its figures say nothing.
    Play("expect hq_level > 150\n expect troops > 5\n expect buildings > 5");
}

// Takes half a minute. After changing a table: test-app --gtest_also_run_disabled_tests --gtest_filter='PacingTest.*'
TEST_F(PacingTest, DISABLED_TheFirstPrestigeTakesHoursAndTheSecondComesSooner) {
    m_Bot.PlayTutorial();
    m_Bot.PlayUntil(6 * kHour);
    ASSERT_TRUE(m_Bot.CanPrestige());
    const double firstRun = m_Bot.Minutes();
    std::cout << "First prestige: " << firstRun << " min\n";
    EXPECT_GE(firstRun, 3 * kHour);

    m_Bot.Prestige();
    ASSERT_FALSE(m_Bot.CanPrestige());
    m_Bot.PlayUntil(2 * firstRun);
    const double secondRun = m_Bot.Minutes() - firstRun;
    std::cout << "Second run: " << secondRun << " min\n";
    EXPECT_LT(secondRun, 0.7 * firstRun);
}

} // namespace
} // namespace plink
