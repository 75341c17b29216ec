/*
 * Checks what a unit does when its animation clips send events and when it dies. The effects test
 * sends the events to the controller by hand; the death tests let time pass and watch handles,
 * which turn false once their object has been removed.
 */
#include "world/troops/TroopTest.h"

#include "engine/render/MeshRenderer.h"
#include "presentation/animation/AnimationControllerScript.h"
#include "presentation/sound/ModelSounds.h"
#include "world/troops/DeathAndDamage_UnitData.h"
#include "world/troops/Troop_Controller.h"

namespace plink {
namespace {

using TroopControllerTest = TroopTest;

TEST_F(TroopControllerTest, ClipEventsStartAndStopEffectsOnTheirParts) {
    SceneObject& troop = Place(kWalker);
    SceneObject& part = troop.AddChild("Part");
    const ObjectTemplate smoke{"Smoke", [](SceneObject&) {}};
    auto& controller = *troop.Get<Troop_Controller>();
    controller.m_AliveFX = {{.m_FX = smoke, .m_Parent = part, .m_OffsetPos = kUp}};
    // This effect does not stay with its part, so later only the other one counts among the part's
    // children.
    controller.m_AttackFX = {{.m_FX = smoke, .m_Parent = part, .m_UnlockFromParent = true, .m_EventId = 2}};

    controller.OnAnimationEvent("StartAliveFX", 0);
    // A second start while the effect is running must not create another; the part has just one
    // child below.
    controller.OnAnimationEvent("StartAliveFX", 0);
    // Event 1 does not match the effect's ID of 2, so nothing starts until the right number comes.
    controller.OnAnimationEvent("StartAttackFX", 1);
    EXPECT_FALSE(controller.m_AttackFX[0].m_FXInstance);
    controller.OnAnimationEvent("StartAttackFX", 2);
    ASSERT_EQ(part.ChildCount(), 1);
    EXPECT_NEAR(part.Child(0).Position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(part.Child(0).WorldScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(controller.m_AttackFX[0].m_FXInstance);

    controller.OnAnimationEvent("StopAliveFX", 0);
    // An ability's stop event also ends an attack effect with the same ID.
    controller.OnAnimationEvent("StopAbilityFX", 2);
    RunFrames();
    EXPECT_EQ(part.ChildCount(), 0);
    EXPECT_FALSE(controller.m_AttackFX[0].m_FXInstance);
}

TEST_F(TroopControllerTest, ATroopThatDiesSinksAndIsRemoved) {
    const Handle<SceneObject> troop = Place(kWalker);
    RunFrames();
    troop->Get<AnimationControllerScript>()->StartDeathAnim();
    ASSERT_TRUE(RunUntil([&] { return troop->Get<Troop_Controller>()->IsToBeDestroyed(); }, 1.0));
    // After 1.5 seconds the troop is below the ground but still exists; by 3.1 seconds it is gone.
    RunSeconds(1.5);
    EXPECT_LT(troop->Position().y, 0.0f);
    RunSeconds(1.6);
    EXPECT_FALSE(troop);
}

TEST_F(TroopControllerTest, AUnitWithADeathSoundStaysUntilItHasBeenHeard) {
    const Handle<SceneObject> silent = NewObject(), loud = NewObject();
    // Placed at the camera so that its death sound can be heard.
    loud->SetPosition(Camera::Main()->Owner().Position());
    AddUnitSounds(*loud, UnitSoundSet::Tower);
    RunSeconds(1.0);
    for (const Handle<SceneObject>& unit : {silent, loud}) {
        const auto& renderer = unit->Add<MeshRenderer>();
        auto& death = unit->Add<DeathAndDamage_UnitData>();
        death.m_FeedbackType = DeathFeedback::HIDE_VISUAL_PLAY_FX_SOUND_AND_DESPAWN;
        death.TriggerDeathFeedback();
        EXPECT_FALSE(renderer.IsEnabled());
    }
    // Two frames are enough to remove the silent unit. The loud one is already hidden but has to
    // outlive it, or its sound would be cut off.
    RunFrames(2);
    EXPECT_FALSE(silent);
    EXPECT_TRUE(loud);
    EXPECT_TRUE(RunUntil([&] { return !loud; }, 5.0));
}

} // namespace
} // namespace plink
