/*
 * Assembles a troop's scene object from a model recipe and its settings. The root carries the
 * scale of 100 and the behaviour, while a child carries the mesh at its own size. BuildTroop fixes
 * the order: the model first, then the Troop_DataScript that the fitting and the movement read,
 * and the movement last. The way a troop moves decides its animator, and the animators here grow
 * from one set of shared states.
 */
#include "world/troops/TroopBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Models.h"
#include "engine/input/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/text/Strings.h"
#include "presentation/animation/AnimationControllerScript.h"
#include "presentation/animation/StateBehaviours.h"
#include "presentation/animation/Troop_AirUnit_Shadow.h"
#include "presentation/animation/Troop_Tiko_Tread.h"
#include "presentation/models/ItemModels.h"
#include "presentation/shaders/Troop_ShaderController.h"
#include "presentation/sound/ModelSounds.h"
#include "world/raids/RaidEffects.h"
#include "world/troops/AI_AirPeaceWander.h"
#include "world/troops/AI_MixedPeaceWander.h"
#include "world/troops/Troop_Controller.h"
#include "world/troops/Troop_DataScript.h"

namespace plink {

namespace {

constexpr float kRootScale = 100.0f;
constexpr float kFadeSeconds = 0.15f;
constexpr float kTouchMargin = 0.1f;
constexpr float kBubbleClearance = 0.25f;
constexpr float kGroundRadius = 6.1f;
constexpr float kTreadScroll = 2.0f;

Animator::State& AddLoop(Animator& animator, const char* state, const char* clip) {
    Animator::State& added = animator.AddState(state, AnimationClip::Load(clip));
    Animator_AnimationSpeedRandomizer::AttachTo(added);
    return added;
}

// The states that every troop has, around its way of resting.
Animator& AddAnimator(SceneObject& root, const char* idleClip) {
    auto& animator = root.Add<Animator>();
    animator.AddState("Spawn", AnimationClip::Load("troop_spawn"));
    // Flyers pass their flying clip here, so for them Idle is the state of being in the air.
    AddLoop(animator, "Idle", idleClip);
    animator.AddState("Greet", AnimationClip::Load("troop_greet"));
    animator.AddState("Fire", AnimationClip::Load("troop_fire"));
    animator.AddState("Death", AnimationClip::Load("troop_die"));

    animator.AddTransition(Animator::kAnyState, "Death").OnTrigger("Die");
    animator.AddTransition("Spawn", "Idle").OnTrigger("SkipInit");
    animator.AddTransition(Animator::kAnyState, "Greet").OnTrigger("TriggerIdle");
    animator.AddTransition("Idle", "Fire").OnTrigger("Fire");
    // Death is left out, so the end of its clip does not lead back to Idle.
    for (const char* state : {"Spawn", "Greet", "Fire"})
        animator.AddTransition(state, "Idle").AtEnd().Fade(kFadeSeconds);
    root.Add<AnimationControllerScript>();
    return animator;
}

void AddWalkerAnimator(SceneObject& root) {
    Animator& animator = AddAnimator(root, "troop_idle");
    AddLoop(animator, "Walk", "troop_walk");
    // Walking is compared as a number, so a value of 1 starts the walk and 0 ends it.
    animator.AddTransition("Idle", "Walk").IfAbove("Walking", 0.5f).Fade(kFadeSeconds);
    animator.AddTransition("Walk", "Idle").IfBelow("Walking", 0.5f).Fade(kFadeSeconds);
}

void AddMixedAnimator(SceneObject& root) {
    Animator& animator = AddAnimator(root, "troop_idle");
    AddLoop(animator, "Walk", "troop_walk");
    AddLoop(animator, "Fly", "troop_fly");
    // Both start as true, since a LAND of false would send the troop from Idle into Fly at once.
    animator.Declare("LAND", Animator::ParameterType::Bool, true);
    animator.Declare("IDLE", Animator::ParameterType::Bool, true);
    for (const char* state : {"Idle", "Walk"})
        animator.AddTransition(state, "Fly").If("LAND", false).Fade(kFadeSeconds);
    // Landing needs LAND to be true and TRANSIT false. There is no direct way from Fly to Walk,
    // which is reached through Idle.
    animator.AddTransition("Fly", "Idle").If("LAND").If("TRANSIT", false).Fade(kFadeSeconds);
    animator.AddTransition("Idle", "Walk").If("IDLE", false).Fade(kFadeSeconds);
    animator.AddTransition("Walk", "Idle").If("IDLE").Fade(kFadeSeconds);
}

// Keeps a flyer over the island, where the home view shows it.
void KeepNearIsland(Flyer& flyer, const TroopSettings& settings) {
    flyer.isPlane = settings.m_IsPlane;
    flyer.m_MinDestinationDistance = 2.0f;
    flyer.m_MaxDestinationDistance = 4.5f;
    flyer.m_MaxHigherHeight = 1.0f;
    flyer.m_MaxLowerHeight = 1.5f;
    flyer.m_MaxDistanceFromCenter = 7.2f;
}

void AddMovement(SceneObject& root, const TroopSettings& settings) {
    // Asked first, so a mixed unit that also counts as a ground unit still gets the mixed
    // behaviour.
    if (settings.m_IsMixedUnit) {
        AddMixedAnimator(root);
        KeepNearIsland(root.Add<AI_MixedPeaceWander>(), settings);
    } else if (settings.m_IsGroundUnit) {
        // A walker gets no behaviour here; TroopDataManager::CreateTroop adds it together with its
        // road tile. The flying behaviours are added now, and CreateTroop finds them and keeps
        // these distances.
        AddWalkerAnimator(root);
    } else {
        AddFlyerAnimator(root);
        auto& flyer = root.Add<AI_AirPeaceWander>();
        KeepNearIsland(flyer, settings);
        flyer.m_MinPatrolDistance = 5.8f;
        flyer.m_MaxPatrolDistance = 6.8f;
        flyer.m_MinPatrolHeight = 2.8f;
        flyer.m_MaxPatrolHeight = 4.2f;
        flyer.m_PatrolTurnRadius = 3.0f;
    }
}

UnitSoundSet SoundsOf(std::string_view techName) {
    if (Strings::Contains(techName, "VARN"))
        return UnitSoundSet::Varn;
    return Strings::Contains(techName, "KOGG") ? UnitSoundSet::Kogg : UnitSoundSet::Tiko;
}

// Everything that depends on the model's shape.
void FitToModel(Troop_DataScript& data, MeshRenderer& renderer) {
    const Model& shape = *renderer.GetModel();
    // The collider sits on the root, whose scale of 100 multiplies the box. A model top at 1.0 is
    // stored as (1.0 + 0.1) / 100 = 0.011 and comes out as 1.1.
    data.Owner().Add<Collider>().SetBox(
        {(shape.bounds.min - kTouchMargin) / kRootScale, (shape.bounds.max + kTouchMargin) / kRootScale});
    data.m_SpeechBubbleOffset = shape.bounds.max.y + kBubbleClearance;

    // One vertex with the tread finish is enough; the name of the troop plays no part.
    if (std::ranges::find(shape.vertices, Finish::Tread, &ModelVertex::finish) != shape.vertices.end()) {
        auto& tread = data.Owner().Add<Troop_Tiko_Tread>();
        tread.rend = renderer;
        tread.scrollMultiplierV = kTreadScroll;
    }
}

} // namespace

std::string TroopTemplatePath(std::string_view techName) {
    // TROOP_TIKO_01 gives Troops/TROOP_TIKO_01, and a name without that prefix goes under
    // PLK_PLK/Troops/.
    return (techName.starts_with("TROOP") ? "Troops/" : "PLK_PLK/Troops/") + std::string(techName);
}

SceneObject& AddTroopModel(SceneObject& root, std::string_view recipe, const ModelVariant& variant) {
    root.SetLocalScale(kRootScale);
    SceneObject& model = root.AddChild("Model");
    // Cancels the root's scale, 100 * 0.01 = 1, so the mesh keeps the recipe's size. Growing the
    // root to 115 then shows the model at 1.15 times that size.
    model.SetLocalScale(1.0f / kRootScale);
    Models::AddTo(model, recipe, variant);
    if (SceneObject* shadow = model.Find("Shadow")) {
        auto& onGround = shadow->Add<Troop_AirUnit_Shadow>();
        onGround.m_XYTranslation = root;
        onGround.m_GroundRadius = kGroundRadius;
    }
    return model;
}

void AddFlyerAnimator(SceneObject& root) {
    AddAnimator(root, "troop_fly");
}

void BuildTroop(SceneObject& root, const ItemModel& item) {
    auto& renderer = *AddTroopModel(root, item.recipe, item.variant).Get<MeshRenderer>();
    auto& data = root.Add<Troop_DataScript>(TroopSettings::Of(item.id));
    // Without a mesh there are no bounds to measure, so the troop gets no collider and no speech
    // bubble offset from here.
    if (renderer.GetModel())
        FitToModel(data, renderer);
    root.Add<Troop_ShaderController>();
    root.Add<Troop_Controller>().m_DeathFX = RaidEffects::Collapse();
    AddUnitSounds(root, SoundsOf(item.id));
    AddMovement(root, data);
}

} // namespace plink
