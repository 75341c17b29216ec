/*
 * Tests small helpers that depend on frames, the clock or input: a delayed event, named
 * stopwatches, the zoom gesture and a curve. Input is fed in first and takes effect with the next
 * frame.
 */
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "foundation/input/HalyardInputManager.h"
#include "foundation/utilities/Bezier.h"
#include "foundation/utilities/Extension.h"
#include "foundation/utilities/FunctionTimerManager.h"
#include "foundation/utilities/RunEvent.h"
#include "support/EngineTest.h"

namespace plink {
namespace {

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, RunEventFiresOnceAfterEarlierFramesHavePassedTheDelay) {
    int fired = 0;
    RunEvent& event = NewObject().Add<RunEvent>();
    event.m_UseDelay = true;
    // Two and a half frames: in the third frame only two have passed, so the event waits, and in
    // the fourth three have.
    event.m_TimeDelay = 2.5f * kFrameSeconds;
    event.m_RunEvent.Add(&event, [&] { ++fired; });
    RunFrames(3);
    EXPECT_EQ(fired, 0);
    RunFrames();
    EXPECT_EQ(fired, 1);
    // Enabling the component again must not start the delay anew.
    event.SetEnabled(true);
    RunFrames(10);
    EXPECT_EQ(fired, 1);
}

TEST_F(UtilitiesTest, AStopwatchRunsOnAfterItIsRead) {
    SceneObject& object = NewObject();
    Extension::AddComponentNotExist<FunctionTimerManager>(object).StartTimer("step");
    // The second call has to return the component that already exists, or the timer started above
    // would be unknown here.
    const auto& timers = Extension::AddComponentNotExist<FunctionTimerManager>(object);
    Clock::Advance(1.5);
    EXPECT_EQ(timers.EndTimer("step"), "Time taken for step took 1.5");
    Clock::Advance(1.0);
    // Reading does not stop or reset the timer, so this counts from the start: 1.5 + 1.0.
    EXPECT_EQ(timers.EndTimer("step"), "Time taken for step took 2.5");
    EXPECT_EQ(timers.EndTimer("other"), "Timer has not been set for other!");
}

TEST_F(UtilitiesTest, ZoomIsTheWheelOrExactlyTwoFingers) {
    auto& input = NewObject().Add<HalyardInputManager>();
    InputFeed::TurnWheel(-2.0f);
    RunFrames();
    EXPECT_TRUE(input.IsZoomInputActive());
    EXPECT_FLOAT_EQ(input.GetZoomInputDelta(), -0.2f);

    input.m_Mode = HalyardInputMode::MOBILE;
    InputFeed::TouchDown(1, {100, 500});
    RunFrames();
    EXPECT_FALSE(input.IsZoomInputActive());
    InputFeed::TouchDown(2, {400, 500});
    // This frame records the distance of 300 between the fingers, with which the next one is
    // compared.
    RunFrames();
    InputFeed::TouchMove(2, {350, 500});
    RunFrames();
    EXPECT_TRUE(input.IsZoomInputActive());
    // The fingers close from 300 to 250, which gives a positive 50. A third finger then ends the
    // zoom.
    EXPECT_FLOAT_EQ(input.GetZoomInputDelta(), 50.0f);
    InputFeed::TouchDown(3, {700, 500});
    RunFrames();
    EXPECT_FALSE(input.IsZoomInputActive());
}

TEST_F(UtilitiesTest, TheCurveBendsTowardItsControlPoints) {
    const auto at = [](float t) { return Bezier::CubicBezier({0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, t); };
    // At 0.25 the last three points weigh 0.421875, 0.140625 and 0.015625. The height is the sum
    // of the first two, and x the sum of the last two.
    EXPECT_EQ(at(0.25f), Vec3(0.15625f, 0.5625f, 0));
    EXPECT_EQ(at(0.5f), Vec3(0.5f, 0.75f, 0));
    EXPECT_EQ(at(1.0f), Vec3(1, 0, 0));
}

} // namespace
} // namespace plink
