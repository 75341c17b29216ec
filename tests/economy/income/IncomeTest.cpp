/*
 * Checks the two sources of Rudar, taps and facilities, and the meter that shows how fast the
 * player taps. Troops multiply the tap rate, buildings multiply the facility rate, and lifetime
 * Sparks raise both. The tests set the counts directly and then send the matching event, after
 * which the rate is read. Facility income arrives in ticks of one second, so tests that measure it
 * either begin just after a tick or allow for one tick of difference.
 */
#include "economy/EconomyTest.h"

#include "economy/facilities/FacilityData.h"
#include "economy/income/PassiveVaziHelper.h"
#include "economy/income/TappingManager.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "player_data/preferences/PlayerPreference.h"

namespace plink {
namespace {

using IncomeTest = EconomyTest;

constexpr Vec2 kOnIsland{540.0f, 960.0f};

TEST_F(IncomeTest, TheRatePerTapMultipliesByTroopsAndLifetimeSparks) {
    ASSERT_EQ(Income().GetFinalActiveRate(), 10);
    const struct {
        int troops, sparks, rate;
    } cases[] = {{3, 0, 80}, {3, 6, 80}, {3, 350, 120}, {3, 356, 120}, {0, 700, 20}};
    // Each troop doubles the rate, so 3 troops make 10 x 8 = 80. Sparks add one per cent for every
    // full 7: 6 add nothing, while 350 and 356 both add 50 per cent and give 120.
    for (const auto& [troops, sparks, rate] : cases) {
        Account().SetTotalTroopBought(troops);
        Account().SetLifetimePrestigeCurrency(sparks);
        GlobalEvents::SendBuyTroop();
        EXPECT_EQ(Income().GetFinalActiveRate(), rate) << troops << " troops, " << sparks << " Sparks";
    }
}

TEST_F(IncomeTest, BuildingsOnlyMultiplyWhatFacilitiesMakeAndATickPaysOneSecond) {
    Account().SetTotalBuildingBought(2);
    GlobalEvents::SendNewBuildingPurchased();
    const int& payments = Count(GlobalEvents::OnRudarChanged);
    RunSeconds(3);
    // Two buildings multiply by 4, but without a facility there is nothing to multiply, and an
    // empty tick is not announced as a payment.
    EXPECT_EQ(payments, 0);

    ReachFacilityLevel(0, 4); // 2 + 2 x 4
    ReachFacilityLevel(1, 1); // 2 + 2 x 1
    ASSERT_EQ(Income().GetFinalPassiveRate(), (10 + 4) * 4);
    // Starts the measurement just after a payment, so that 10.5 s hold exactly 10 ticks with half
    // a second to spare at the end.
    RunUntil([] { return Account().GetRudar() > 0; });
    EXPECT_EQ(Earned([] { RunSeconds(10.5); }), 10 * 56);

    // Lifetime Sparks raise what a second pays as they raise a tap: one per cent for every 7.
    Account().SetLifetimePrestigeCurrency(356);
    GlobalEvents::SendNewBuildingPurchased();
    EXPECT_EQ(Income().GetFinalPassiveRate(), 56 * 3 / 2);
}

// What a second shows is what a second pays, however the frames fall: the part of a frame past each second counts
// toward the next one, and a frame longer than the longest step of the game is paid for all its seconds.
TEST_F(IncomeTest, AHundredSecondsPayAHundredSecondsAtAnyFrameRate) {
    ReachFacilityLevel(0, 1); // 2 + 2 x 1
    ASSERT_EQ(Income().GetFinalPassiveRate(), 4);
    const struct {
        const char* name;
        std::vector<float> frames;
    } cases[] = {
        {"30 a second", {1.0f / 30.0f}},
        {"60 a second", {1.0f / 60.0f}},
        {"144 a second", {1.0f / 144.0f}},
        {"jittering", {0.011f, 0.034f, 0.019f, 0.052f, 0.007f, 0.016f, 0.3f, 0.029f}},
    };
    for (const auto& [name, frames] : cases) {
        const PlinkNumber earned = Earned([&frames] {
            double played = 0.0;
            // Repeats the list of frames until 100 s have been played, which at a rate of 4 should
            // pay 400. The sum is kept in double so that thousands of small steps add up without a
            // visible error.
            for (std::size_t frame = 0; played < 100.0; ++frame) {
                const float seconds = frames[frame % frames.size()];
                Engine::Get().Step(seconds);
                played += seconds;
            }
        });
        // Within one tick, for where the hundred seconds begin and end between two of them.
        EXPECT_TRUE(earned >= 396 && earned <= 404) << name << ": " << testing::PrintToString(earned);
    }
}

TEST_F(IncomeTest, APrestigeAbilityAddsOrMultipliesOncePerLevel) {
    FacilityData facility;
    facility.m_BaseIncomeRate = 5;
    facility.m_IncomeRatePerLevel = 2;
    Account().SetFacilityPrestigeLevel(0, 2);
    // Level 3 makes 5 + 2 x 3 = 11, and the two prestige levels count for nothing while the
    // facility has no prestige data. With the default boost of 10 they give 11 x 10 x 10 = 1100,
    // or 11 + 10 + 10 = 31 when additive.
    EXPECT_EQ(PassiveVaziHelper::GetPassiveVaziRate(facility, 3), 11);
    facility.m_PrestigeData.emplace();
    EXPECT_EQ(PassiveVaziHelper::GetPassiveVaziRate(facility, 3), 1100);
    facility.m_PrestigeData->m_BoostType = PrestigeAbilityBoostType::ADDITIVE;
    EXPECT_EQ(PassiveVaziHelper::GetPassiveVaziRate(facility, 3), 31);
}

TEST_F(IncomeTest, ThreeFingersMakeOnePaymentAndHoldingThemNoMore) {
    const int& payments = Count(GlobalEvents::OnRudarChanged);
    for (int finger = 1; finger <= 3; ++finger)
        InputFeed::TouchDown(finger, kOnIsland);
    // The fingers are never lifted, so the later frames would show a held touch being paid again.
    // The three taps of 10 are summed into one change of the balance, yet the meter and the
    // counters take each finger separately.
    RunFrames(5);

    EXPECT_EQ(Account().GetRudar(), 30);
    EXPECT_EQ(payments, 1);
    EXPECT_EQ(TappingManager::Instance()->GetTapMeter(), 3.0f);
    EXPECT_EQ(Preferences().GetAchievementProgress("PLK_MANUAL"), 3);
    EXPECT_EQ(PlayerPreference::GetTotalTapCount(), 3);
}

TEST_F(IncomeTest, ADialogueBlocksTaps) {
    GlobalEvents::SendDialogPlaying(true);
    EXPECT_EQ(Earned([] { TapAt(kOnIsland); }), 0);
    GlobalEvents::SendDialogPlaying(false);
    EXPECT_EQ(Earned([] { TapAt(kOnIsland); }), 10);
}

TEST_F(IncomeTest, TheMeterStopsPastItsMaximumAndEmptiesAfterTheHeadRests) {
    TappingManager& tapping = *TappingManager::Instance();
    auto& waterfall = NewObject().Add<ParticleSystem>();
    auto& sparkle = NewObject().Add<ParticleSystem>();
    // The emission rates of these two systems show what the meter drives: the waterfall follows
    // its value, while the sparkle runs at 60 as the meter falls.
    tapping.m_CoinWaterfall = waterfall;
    tapping.m_TapRatePsys = sparkle;
    for (int i = 0; i < 120; ++i)
        tapping.Plink(kOnIsland);

    // The 120 taps leave the meter at 101, where it stops rising, and after 0.4 s of rest it has
    // not begun to fall.
    RunSeconds(0.4);
    EXPECT_EQ(tapping.GetTapMeter(), 101.0f);
    EXPECT_EQ(waterfall.m_Settings.rate, 101.0f);
    RunSeconds(0.7);
    EXPECT_TRUE(tapping.IsTapMeterDecreasing());
    // The meter is falling quickly here, so the tolerance allows for where the frames place the
    // start of the fall.
    EXPECT_NEAR(tapping.GetTapMeter(), 41.0f, 7.0f);
    EXPECT_EQ(sparkle.m_Settings.rate, 60.0f);
    RunSeconds(6);
    EXPECT_FALSE(tapping.IsTapMeterDecreasing());
    EXPECT_EQ(waterfall.m_Settings.rate, 0.0f);
    EXPECT_EQ(sparkle.m_Settings.rate, 0.0f);
}

} // namespace
} // namespace plink
