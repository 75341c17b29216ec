/*
 * Checks the sign conventions and edge cases of the math helpers by turning the axis constants and
 * comparing with small tolerances, and checks that the simulated clock converts consistently
 * between UTC and local time.
 */
#include "engine/core/Math.h"
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

namespace plink {
namespace {

TEST(MathTest, SpaceIsLeftHanded) {
    EXPECT_LT(glm::distance(FromEuler({0.0f, 90.0f, 0.0f}) * kForward, kRight), 1e-6f);
    EXPECT_LT(glm::distance(FromEuler({90.0f, 0.0f, 0.0f}) * kForward, -kUp), 1e-6f);
    EXPECT_LT(AngleBetween(LookRotation({1.0f, -1.0f, 0.0f}), FromEuler({45.0f, 90.0f, 0.0f})), 1e-3f);
}

TEST(MathTest, EulerAnglesRoundTrip) {
    // At (90, 120, 0) the view is straight down, where yaw and roll turn about the same axis, so
    // only angles with zero roll can be expected back.
    for (const Vec3& angles : {Vec3(0, 0, 0), Vec3(30, 200, 45), Vec3(300, 10, 350), Vec3(90, 120, 0)})
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f) << angles.x << " " << angles.y;
}

TEST(MathTest, DegenerateDirectionsAreSafe) {
    EXPECT_EQ(Normalized(Vec3(0.0f)), Vec3(0.0f));
    EXPECT_EQ(LookRotation(Vec3(0.0f)), kNoRotation);
    EXPECT_LT(glm::distance(LookRotation(kUp) * kForward, kUp), 1e-6f);
}

TEST(ClockTest, LocalTimeFollowsTheSimulatedZone) {
    Clock::Simulate(double(Clock::FromUtc({2024, 2, 28, 23, 30, 0})), 3600);
    // One hour past 23:30 crosses midnight, and 2024 is a leap year, so the date is 29 February.
    EXPECT_EQ(Clock::LocalNow(), (CivilTime{2024, 2, 29, 0, 30, 0}));
    EXPECT_EQ(double(Clock::FromLocal(Clock::LocalNow())), Clock::UnixSeconds());
}

} // namespace
} // namespace plink
