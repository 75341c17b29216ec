/*
 * Checks the small components that shape a unit's animation: walk blending and attacks, random
 * values per state, joint offsets, scrolling tracks and a flyer's shadow. The tests share a
 * fixture with one unit that has a model and an Animator. They set parameters, states or positions
 * by hand, let the component act through a call or through frames, and read the result from the
 * Animator, joint, material or shadow.
 */
#include "engine/assets/Models.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/animation/AnimationControllerScript.h"
#include "presentation/animation/StateBehaviours.h"
#include "presentation/animation/Troop_AirUnit_Shadow.h"
#include "presentation/animation/Troop_Offset.h"
#include "presentation/animation/Troop_Tiko_Tread.h"
#include "support/EngineTest.h"

namespace plink {
namespace {

class AnimationHelpersTest : public EngineTest {
protected:
    AnimationHelpersTest() {
        m_Animator.AddState("Idle");
        m_Animator.Declare("Walking", Animator::ParameterType::Float);
    }

    // The order of these members matters: the renderer and the Animator are added to m_Unit, so it
    // must be initialised first.
    SceneObject& m_Unit = NewObject();
    MeshRenderer& m_Renderer = Models::AddTo(m_Unit, "samples/scout");
    Animator& m_Animator = m_Unit.Add<Animator>();
};

TEST_F(AnimationHelpersTest, TheWalkBlendsInSlowlyAndOutQuicklyAndNoAttackInterruptsAnother) {
    m_Animator.Declare("Fire", Animator::ParameterType::Trigger);
    // The unit counts as attacking from the start, so the first StartAttackAnim below must leave
    // the trigger unset.
    m_Animator.Declare("IsAttacking", Animator::ParameterType::Bool, true);
    auto& controller = m_Unit.Add<AnimationControllerScript>();
    RunFrames();
    // Fifteen calls raise the blend to 0.5, about a thirtieth each, while four calls are enough to
    // bring it back to exactly 0.
    for (int frame = 0; frame < 15; ++frame)
        controller.BlendWalking(true);
    EXPECT_NEAR(m_Animator.GetFloat("Walking"), 0.5f, 1e-3f);
    for (int frame = 0; frame < 4; ++frame)
        controller.BlendWalking(false);
    EXPECT_EQ(m_Animator.GetFloat("Walking"), 0.0f);

    controller.StartAttackAnim();
    EXPECT_FALSE(m_Animator.GetBool("Fire"));
    m_Animator.SetBool("IsAttacking", false);
    controller.StartAttackAnim();
    EXPECT_TRUE(m_Animator.GetBool("Fire"));
}

TEST_F(AnimationHelpersTest, StateBehavioursDrawAnewAtEachEntry) {
    const auto& source = m_Unit.Add<AudioSource>();
    Animator::State& state = m_Animator.AddState("Walk");
    Animator_AnimationSpeedRandomizer::AttachTo(state);
    Animator_RandomNumber::AttachTo(state);
    m_Animator.Declare("RandomNumber", Animator::ParameterType::Int);
    m_Animator.Declare("MaxRandNumber", Animator::ParameterType::Int, 3);
    std::set<int> numbers;
    // The maximum of 3 is exclusive. With even draws, the chance that fifty entries miss one of
    // the three numbers is about five in a billion.
    for (int i = 0; i < 50; ++i) {
        m_Animator.Play("Walk");
        numbers.insert(m_Animator.GetInt("RandomNumber"));
        EXPECT_NEAR(m_Animator.Speed(), 1.0f, 0.1f);
        EXPECT_EQ(source.Pitch(), m_Animator.Speed());
        m_Animator.Play("Idle");
        EXPECT_EQ(m_Animator.Speed(), 1.0f);
    }
    EXPECT_EQ(numbers, std::set({0, 1, 2}));
    // Leaving the state resets the Animator's speed but not the pitch, which keeps the last value
    // drawn.
    EXPECT_NE(source.Pitch(), 1.0f);
}

TEST_F(AnimationHelpersTest, JointOffsetsApplyOnScreenOnlyAndDieAwayWithTheUnit) {
    NewObject().Add<Camera>();
    m_Animator.AddState("Death");
    SceneObject& joint = m_Unit.AddChild("Joint");
    auto& offsets = m_Unit.Add<Troop_Offset>();
    offsets.m_Renderer = m_Renderer;
    offsets.offsetJoints = {{.m_joint = joint, .m_offset = kUp * 100.0f, .m_RevertOnDeath = true}};
    // Behind the camera the joint stays where it was; in front of it, the offset of 100 moves the
    // joint by 1 in its local space.
    m_Unit.SetPosition(kForward * -10.0f);
    RunFrames();
    EXPECT_EQ(joint.LocalPosition().y, 0.0f);
    m_Unit.SetPosition(kForward * 10.0f);
    RunFrames();
    EXPECT_FLOAT_EQ(joint.LocalPosition().y, 1.0f);
    m_Animator.Play("Death");
    RunSeconds(2.0);
    // The stored offset itself shrinks after death, from 100 to below 1 within two seconds.
    EXPECT_LT(offsets.offsetJoints[0].m_offset.y, 1.0f);
}

TEST_F(AnimationHelpersTest, TracksScrollOnlyDuringTheWalk) {
    m_Animator.AddState("Walk");
    // The parameter alone must not move the tracks: they stay still in Idle and scroll only once
    // the Walk state plays.
    m_Animator.SetFloat("Walking", 1.0f);
    auto& tread = m_Unit.Add<Troop_Tiko_Tread>();
    tread.rend = m_Renderer;
    tread.scrollMultiplierV = 5.0f;
    RunSeconds(1.0);
    EXPECT_EQ(m_Renderer.m_Material.textureOffset.y, 0.0f);
    m_Animator.Play("Walk");
    RunSeconds(1.0);
    EXPECT_NEAR(m_Renderer.m_Material.textureOffset.y, -2.0f, 0.05f);
}

TEST_F(AnimationHelpersTest, AFlyersShadowStaysOnTheGroundAndEndsWithIt) {
    SceneObject& shadow = *m_Unit.Find("Shadow");
    auto& follower = shadow.Add<Troop_AirUnit_Shadow>();
    follower.m_XYTranslation = m_Unit;
    follower.m_GroundRadius = 6.0f;
    // One position lies inside the radius of 6 and one outside. The shadow follows x in both but
    // drops the height of 4, and it is invisible at 7.
    for (const float x : {2.0f, 7.0f}) {
        m_Unit.SetPosition({x, 4.0f, 0.0f});
        RunFrames();
        EXPECT_EQ(shadow.Position(), kRight * x);
        EXPECT_EQ(shadow.Get<BlobShadow>()->m_Opacity > 0.0f, x < 6.0f);
    }
}

} // namespace
} // namespace plink
