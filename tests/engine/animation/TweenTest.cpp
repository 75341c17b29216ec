/*
 * Checks the easing curves, then the tweens that use them on an object. Steps queue up one after
 * another, Together makes the next one run beside the last, and the tween ends by itself after its
 * final step.
 */
#include "engine/animation/Tween.h"

#include "support/EngineTest.h"

namespace plink {
namespace {

using TweenTest = EngineTest;

TEST(EaseTest, EveryEasingButStepIsContinuousFromZeroToOne) {
    constexpr int kSteps = 1000;
    // Relies on OutElastic being the last easing; one added after it would go untested. Step is
    // left out because it jumps.
    for (int ease = 0; ease <= int(Ease::OutElastic); ++ease) {
        for (int i = 0; i < kSteps && Ease(ease) != Ease::Step; ++i)
            ASSERT_NEAR(Eased(Ease(ease), float(i) / kSteps), Eased(Ease(ease), float(i + 1) / kSteps), 0.02f) << ease;
    }
}

TEST_F(TweenTest, StepsRunInTurnFromWhereTheLastOneEnded) {
    SceneObject& object = NewObject();
    int calls = 0;
    const Handle<Tween> tween = Tween::On(object)
                                    .MoveY(1.0f, 0.0f)
                                    .MoveY(3.0f, 0.25f, Ease::InQuad)
                                    .Together()
                                    .Scale(Vec3(5.0f), 0.5f, Ease::Linear)
                                    .Call({&object, [&] { ++calls; }})
                                    .Move(kRight, 0.1f);
    m_Engine->Step(0.125f);
    // Half of the InQuad time gives a quarter of the way from 1 to 3, and a quarter of the linear
    // scale from 1 to 5 gives 2.
    EXPECT_EQ(object.LocalPosition().y, 1.5f);
    EXPECT_EQ(object.LocalScale(), Vec3(2.0f));
    m_Engine->Step(0.25f);
    EXPECT_EQ(object.LocalPosition().y, 3.0f);
    // The move is over, but the scale beside it runs until 0.5 s and holds the call back.
    EXPECT_EQ(calls, 0);
    m_Engine->Step(0.25f);
    EXPECT_EQ(object.LocalPosition(), kRight);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, StopLeavesTheValueAndFinishJumpsToTheEnd) {
    SceneObject& object = NewObject();
    Tween::On(object).MoveY(4.0f, 1.0f, Ease::Linear);
    m_Engine->Step(0.25f);
    Tween::StopAll(object);
    Tween::On(object).Wait(5.0f).Scale(Vec3(2.0f), 1.0f);
    // Jumps over the 5 s wait as well. The height of 1 below is where the stopped move stood after
    // a quarter of its way to 4.
    Tween::FinishAll(object);
    EXPECT_EQ(object.LocalScale(), Vec3(2.0f));
    RunSeconds(1.0);
    EXPECT_EQ(object.LocalPosition().y, 1.0f);
}

} // namespace
} // namespace plink
