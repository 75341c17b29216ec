/*
 * Builds the head of the island as a chain of nested objects and connects it to the components
 * that drive it. Riser lifts, Growth scales, Mover plays the hover and level-up clips, Turner
 * sways and spins, and Head carries the model and its blink, so each object's place in the chain
 * decides which motions it shares. The root must already hold HQ_RuntimeData and TappingManager,
 * as both are looked up and used at the end.
 */
#include "presentation/hq/HQScene.h"

#include "economy/hq/HQ_RuntimeData.h"
#include "economy/income/TappingManager.h"
#include "engine/assets/Models.h"
#include "engine/input/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "presentation/camera/Camera_Repulsor.h"
#include "presentation/hq/HQ_HeadScaleBasedOnLvl.h"
#include "presentation/hq/HQ_HeadTapMeter.h"
#include "presentation/hq/HeadController.h"
#include "world/skins/IslandHeadManager.h"
#include "world/skins/SkinnedModel.h"

namespace plink {

namespace {

constexpr float kPedestalHeight = 1.0f;
// Above the head's base, at its full size.
constexpr float kHeadMiddle = 1.6f;
constexpr float kHeadTop = 3.5f;
constexpr float kHeadTouchRadius = 1.7f;

// Plays one clip while the bool is set and another while it is not.
Animator& AddSwitchedAnimator(SceneObject& object, const char* idleClip, const char* parameter, const char* clip) {
    // The parameter names both the bool and the state it leads to, so code that sets the bool must
    // use exactly that string. The clip comes in almost at once, in 0.05 seconds, and eases out
    // over 0.25.
    auto& animator = object.Add<Animator>();
    animator.AddState("Idle", AnimationClip::Load(idleClip));
    animator.AddState(parameter, AnimationClip::Load(clip));
    animator.AddTransition("Idle", parameter).If(parameter).Fade(0.05f);
    animator.AddTransition(parameter, "Idle").If(parameter, false).Fade(0.25f);
    return animator;
}

// It always plays, at the rate that the tapping gives it.
ParticleSystem& AddCoins(SceneObject& parent, const char* name, float height, ParticleSettings settings) {
    // These lines overwrite whatever the caller put in the same fields; shape, speed, size,
    // lifetime and gravity stay the caller's.
    settings.model = Models::Find("island/coin");
    settings.loop = true;
    settings.rotation = {0.0f, 360.0f};
    settings.spin = {-540.0f, 540.0f};
    settings.sizeOverLife = {0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f};
    SceneObject& object = parent.AddChild(name);
    object.SetLocalPosition(kUp * height);
    return object.Add<ParticleSystem>(std::move(settings));
}

} // namespace

void AddHQHead(SceneObject& root) {
    SceneObject& hq = root.AddChild("HQHead");
    SkinnedModel::AddTo(hq.AddChild("Pedestal"), "island/pedestal");

    // Each link of this chain moves the head in one way, so that they never fight over a position.
    SceneObject& riser = hq.AddChild("Riser");
    // The pedestal hangs on the HQ object and not on the riser, so it stays on the ground when the
    // head rises.
    riser.Add<HQ_HeadTapMeter>().m_MaxHeight = 1.8f;
    SceneObject& growth = riser.AddChild("Growth");
    growth.SetLocalPosition(kUp * kPedestalHeight);
    growth.Add<HQ_HeadScaleBasedOnLvl>();
    // Being below Growth, this point scales with the head: at scale 1 it is 3.5 + 1.6 = 5.1 above
    // the head's base, and with the pedestal 6.1 above the HQ while the riser is down.
    growth.AddChild("AboveHead").SetLocalPosition(kUp * (kHeadTop + 1.6f));
    SceneObject& mover = growth.AddChild("Mover");
    SceneObject& turner = mover.AddChild("Turner");
    SceneObject& head = turner.AddChild("Head");
    // It faces the home view and leans back to meet it.
    head.SetLocalEuler({-12.0f, 180.0f, 0.0f});

    auto& controller = hq.Add<HeadController>();
    // Turner and Mover both listen to SpecialAbility1 but have animators of their own, so the spin
    // and the hover play at the same time on separate objects.
    controller.m_HeadAnimator = AddSwitchedAnimator(turner, "head_sway", "SpecialAbility1", "head_spin");
    Animator& moves = AddSwitchedAnimator(mover, "head_breathe", "SpecialAbility1", "head_hover");
    moves.AddState("LevelUp", AnimationClip::Load("head_level_up"));
    // A level-up may cut into any state. It ends in Idle, and if SpecialAbility1 is still set, the
    // transition from there leads back to the hover.
    moves.AddTransition(Animator::kAnyState, "LevelUp").OnTrigger("LevelUp");
    moves.AddTransition("LevelUp", "Idle").AtEnd();
    controller.m_SecondHeadAnimator = moves;
    hq.Add<IslandHeadManager>().m_IslandHeadMeshRenderer = Models::AddTo(head, "island/head_basic");

    // A touch on the head is the island's tap. The head stops it, so that it cannot reach a troop behind.
    SceneObject& touchShape = mover.AddChild("TouchShape");
    // Below Mover the sphere follows the rise, growth and hover, so a tap lands where the head is
    // seen. It needs no part in the turning.
    touchShape.SetLocalPosition(kUp * kHeadMiddle);
    touchShape.Add<Collider>().SetSphere(Vec3(0.0f), kHeadTouchRadius);

    // Placed below Growth and not Mover, it grows with the head but does not bob with its clips,
    // which would otherwise reach the camera.
    SceneObject& solid = growth.AddChild("CameraRepulsor");
    solid.SetLocalPosition(kUp * kHeadMiddle);
    solid.Add<Camera_Repulsor>().m_RepulseRadius = 2.6f;

    // HeadController, HQ_RuntimeData and TappingManager all get this same animator, so a state or
    // trigger renamed above matters to each of them.
    root.GetInChildren<HQ_RuntimeData>()->m_HqLevelupAnimator = moves;
    TappingManager& tapping = *root.GetInChildren<TappingManager>();
    tapping.m_TutorialHeadBounce = moves;
    // The third animator sits on Head itself, so the tap reaction plays on top of sway and hover
    // without interrupting them.
    tapping.m_PlinkHead = AddSwitchedAnimator(head, "head_blink", "ACTIVE", "head_tapped");
    tapping.m_TapRatePsys = AddCoins(growth, "CoinFountain", kHeadTop,
                                     {.radius = 0.5f,
                                      .spread = 24.0f,
                                      .lifetime = {1.0f, 1.3f},
                                      .speed = {7.0f, 10.0f},
                                      .size = 0.42f,
                                      .gravity = 16.0f});
    // Both coin systems start at the top of the head and scale with Growth. This one leaves from a
    // wider ring, slower and at a broader angle than the fountain, so its coins spill over the
    // sides instead of shooting up.
    tapping.m_CoinWaterfall = AddCoins(growth, "CoinWaterfall", kHeadTop,
                                       {.shape = EmitterShape::Ring,
                                        .radius = 0.9f,
                                        .spread = 60.0f,
                                        .lifetime = {0.75f, 0.95f},
                                        .speed = {2.0f, 3.4f},
                                        .size = 0.3f,
                                        .gravity = 13.0f});
}

} // namespace plink
