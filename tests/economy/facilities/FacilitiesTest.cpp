/*
 * Checks facility prices and the delayed first build. A build is asked for with enough Rudar,
 * happens only when its delay has run out and depends on the balance at that moment; once built,
 * it has to come back after a restart.
 */
#include "economy/EconomyTest.h"

#include "economy/facilities/FacilitiesManager.h"
#include "economy/facilities/FacilityData.h"

namespace plink {
namespace {

using FacilitiesTest = EconomyTest;

TEST_F(FacilitiesTest, PricesDoNotDependOnWhatWasAskedBefore) {
    const struct {
        int level, levels, price;
    } cases[] = {{0, 1, 200},       {3, 1, 1600},  {3, 10, 1636800}, {3, 2, 4800},
                 {7, 10, 26188800}, {6, 1, 12800}, {6, 0, 0},        {3, 10, 1636800}};
    // Prices double from 200 at level 0, so 10 levels from level 3 cost 1600 x 1023 = 1636800.
    // Each mode gets a new facility, but the cases share it, so the repeated last case meets
    // whatever the others left cached.
    for (const bool slotPerMultiplier : {false, true}) {
        Account().m_UseNewFacilityCacheCode = slotPerMultiplier;
        FacilityData facility;
        facility.m_FirstUpgradeCost = "100";
        facility.m_UpgradeCostMultiplier = 2.0f;
        for (const auto& [level, levels, price] : cases)
            EXPECT_EQ(facility.GetUpgradeCost(level, levels), price) << level << " + " << levels;
    }
}

TEST_F(FacilitiesTest, AFirstBuildComesAfterItsDelayAndStandsAfterARestart) {
    Account().SetRudar(Facility(9).GetUpgradeCost(0, 1));
    FacilitiesManager::Instance()->DelayedUpdateFacility(nullptr, Facility(9), 9, 0);
    RunSeconds(0.6);
    // The delay ends between 0.6 and 0.8 s after the request.
    EXPECT_FALSE(FacilitiesManager::Instance()->IsFacilityActive(9, 0));
    RunSeconds(0.2);
    EXPECT_EQ(Preferences().GetAchievementProgress("FACILITY_10"), 1);

    Restart();
    const FacilitiesManager& facilities = *FacilitiesManager::Instance();
    EXPECT_TRUE(facilities.IsFacilityActive(9, 0));
    EXPECT_EQ(facilities.GetActiveFacilityCount(), 1);
    EXPECT_FALSE(facilities.m_ConstructionMeshes[9]->IsActive());
    EXPECT_TRUE(facilities.m_ConstructionMeshes[8]->IsActive());
    EXPECT_EQ(Income().GetFinalPassiveRate(), 30);
}

TEST_F(FacilitiesTest, RudarSpentDuringTheDelayLeaveItUnbuilt) {
    Account().SetRudar(Facility(0).GetUpgradeCost(0, 1));
    FacilitiesManager::Instance()->DelayedUpdateFacility(nullptr, Facility(0), 0, 0);
    // This is less than the price, so the end of the delay neither builds nor deducts anything.
    Account().SetRudar(PlinkNumber(5));
    RunSeconds(1);
    EXPECT_EQ(Account().GetTotalFacilitylevel(), 0);
    EXPECT_EQ(Account().GetRudar(), 5);
}

} // namespace
} // namespace plink
