/*
 * Checks what an HQ level costs, when a purchase is announced and how levels raise the pay per
 * tap. A purchase changes the level and the balance at once, but the income rate follows only with
 * the announcement.
 */
#include "economy/EconomyTest.h"

#include "economy/hq/HQ_RuntimeData.h"

namespace plink {
namespace {

using HQTest = EconomyTest;

PlinkNumber Grown(PlinkNumber price, float factor, int times) {
    // Multiplies once per level, as a single power could round differently and the prices are
    // compared for equality.
    while (times-- > 0)
        price *= factor;
    return price;
}

TEST_F(HQTest, PricesComeFromTheTableAndThenGrowTheSameHoweverTheyAreReached) {
    EXPECT_EQ(HQ().GetUpgradeCost(1, 3), 50 + 53 + 57);
    const PlinkNumber lateStart("139.000.000.000.000.000.000.000.000", 0);
    PlinkNumber hundredLevels;
    for (int level = 150; level < 700; ++level) {
        const PlinkNumber expected =
            level < 400 ? Grown(PlinkNumber(786084), 1.205f, level - 150) : Grown(lateStart, 1.1f, level - 400);
        ASSERT_EQ(HQ().GetUpgradeCost(level, 1), expected) << level;
        HQ().GetUpgradeCost(level, 2); // the next price comes from the cache
        if (level >= 300 && level < 400)
            hundredLevels += expected;
    }
    EXPECT_EQ(HQ().GetUpgradeCost(300, 100), hundredLevels);

    ReachHQLevel(300);
    Restart();
    EXPECT_EQ(HQ().GetUpgradeCost(300, 100), hundredLevels);
}

TEST_F(HQTest, EachSegmentBeginsAtItsOwnPrice) {
    // A row is chosen by the level being bought: going from 150 to 151 costs 1000, the next
    // doubles it, 153 costs 7 and 154 starts again at 500. An end of -1 leaves the last row open.
    Settings().m_HQCostScalingData = {{151, 152, "1.000", 2.0f}, {153, 153, "7", 2.0f}, {154, -1, "500", 3.0f}};
    EXPECT_EQ(HQ().GetUpgradeCost(400, 0), 0); // leaves the cached prices behind
    EXPECT_EQ(HQ().GetUpgradeCost(150, 5), 1000 + 2000 + 7 + 500 + 1500);
}

TEST_F(HQTest, TheExactPriceBuysButDoesNotLightTheButton) {
    Account().SetRudar(PlinkNumber(49));
    HQ().UpgradeHQ(false);
    EXPECT_EQ(Account().GetHQLevel(), 1);

    Account().SetRudar(PlinkNumber(50));
    EXPECT_FALSE(HQ().CanAffordNextUpgrade(false));
    HQ().UpgradeHQ(false);
    EXPECT_EQ(Account().GetHQLevel(), 2);
    EXPECT_EQ(Account().GetRudar(), 0);
}

TEST_F(HQTest, ARunOfPurchasesIsAnnouncedOnceButAMilestoneAtOnce) {
    const int& announced = Count(GlobalEvents::OnHQLevelChanged);
    Account().SetRudar(PlinkNumber(100000));
    // Eight purchases 0.1 s apart keep the announcement waiting; the rate then rises by one for
    // each level, from 10 to 18.
    for (int level = 2; level <= 9; ++level) {
        HQ().UpgradeHQ(false);
        RunSeconds(0.1);
    }
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(Income().GetFinalActiveRate(), 10);
    RunSeconds(1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Income().GetFinalActiveRate(), 18);

    // This reaches level 10, whose announcement does not wait and leaves none pending.
    HQ().UpgradeHQ(false);
    EXPECT_EQ(announced, 2);
    RunSeconds(1);
    EXPECT_EQ(announced, 2);
}

TEST_F(HQTest, PastTheTableTheRateGrowsByOneAndByHalfEveryInterval) {
    EXPECT_EQ(HQ().GetIncreaseInVaziRate(100, 100), 208 - 109);
    const std::pair<int, int> rates[] = {{149, 158}, {174, 182}, {176, 276}, {200, 468}};
    // Level 150 adds nothing, so past it the plain rate is the level plus 8. It is raised by half
    // by level 176 and again by 200: 184 x 1.5 = 276 and 208 x 2.25 = 468.
    for (const auto& [level, rate] : rates) {
        ReachHQLevel(level);
        EXPECT_EQ(Income().GetFinalActiveRate(), rate) << level;
    }
}

} // namespace
} // namespace plink
