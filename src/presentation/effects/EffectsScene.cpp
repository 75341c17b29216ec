/*
 * Assembles the Effects object of the scene: pools for coins and amounts, speech bubbles, battle
 * effects and the displays of three boosts. Repeated effects are stored as templates, a name with
 * a builder, while each boost gets one object that is made here, hidden, and entered in that
 * boost's data. The helpers search the tree for what they attach to, so the boosts and the camera
 * must be there as well as the HUD and the head.
 */
#include "presentation/effects/EffectsScene.h"

#include "economy/EconomyScene.h"
#include "economy/boosts/BoostDataContainer.h"
#include "engine/assets/Models.h"
#include "engine/render/Camera.h"
#include "engine/ui/kit/Kit.h"
#include "hud/HudScene.h"
#include "hud/PlayerUIManager.h"
#include "presentation/effects/Decorations.h"
#include "presentation/effects/FloatingTextFXScript.h"
#include "presentation/effects/FloatingTextPoolManager.h"
#include "presentation/effects/Global_ParticleManager.h"
#include "presentation/effects/Particles.h"
#include "presentation/effects/SpecialAbilities.h"
#include "presentation/effects/VaziFXPoolManager.h"
#include "presentation/hq/HeadController.h"
#include "presentation/speech/SpeechBubbleManager.h"
#include "presentation/speech/UI_SpeechBubble.h"
#include "presentation/speech/UI_SpeechBubbleFloatingTextFX.h"

namespace plink {

using namespace particles;

namespace {

// Measured from the parent's origin. The hammers, the payout and the rays behind the rainbow all
// take their place from it, so they move together when it changes.
constexpr Vec3 kHeadMiddle{0.0f, 2.8f, 0.0f};

void BuildCoinBurst(SceneObject& root) {
    ParticleSettings coins = Fountain(kit::kRudarIcon, 36, 58.0f);
    // Enabling a burst does not start it, so whoever takes one has to play it.
    coins.playOnEnable = false;
    coins.spread = 50.0f;
    coins.lifetime = {0.55f, 0.8f};
    kit::AddParticles(kit::Spot::On(root, At::Center(0, 0)), coins);
}

void BuildFloatingAmount(SceneObject& root) {
    auto& text = root.Add<FloatingTextFXScript>();
    text.m_TextLabel = kit::AddWorldLabel(root, "Amount", 0.8f);
    // At a scale of 1, 4.2 units a second for 0.9 seconds lift an amount by about 3.8 units.
    // Smaller texts rise less, because the script multiplies the speed by the scale.
    text.m_FloatSpeed = 4.2f;
    text.m_Lifetime = 0.9f;
}

void AddPools(SceneObject& effects, const SceneObject& root) {
    auto& coins = effects.Add<VaziFXPoolManager>();
    coins.m_VaziFX = {"CoinBurst", BuildCoinBurst};
    // The amounts that rise from the head are labels in the world, and the coins fly behind them.
    Canvas& bursts = kit::Spot(*FindHud(root).m_FXCanvas, "CoinBursts").Add<Canvas>();
    bursts.SetBeneathWorldLabels();
    coins.m_UIFXCanvas = bursts.Owner();
    coins.m_FX_CoinsCount = 4;

    // It follows the head, but does not grow with it.
    SceneObject& anchor = effects.AddChild("AmountAnchor");
    // FX_Constraint does nothing without a parent, so AboveHead must already be in the tree.
    anchor.Add<FX_Constraint>().m_Parent = root.FindBelow("AboveHead");
    auto& texts = effects.Add<FloatingTextPoolManager>();
    texts.m_FloatingTextAnchor = anchor;
    texts.m_FloatingTextTemplate = {"FloatingAmount", BuildFloatingAmount};
    texts.m_SpeechBubbleFloatingTextTemplate = {"BubbleAmount", UI_SpeechBubbleFloatingTextFX::Build};
}

void AddBattleEffects(SceneObject& effects) {
    // The size is captured by value, because the builder runs after this call has returned. Dust
    // gets a fifth of it: 0.06, 0.12 and 0.24 for the three sizes below.
    const auto blast = [](float size) -> ObjectTemplate {
        return {"Blast", [size](SceneObject& root) {
                    BuildOneShot(root, {Sparkles(8, size, Color::Hex(0xFF9A2E)), Dust(5, size * 0.2f)});
                }};
    };
    auto& battle = effects.Add<Global_ParticleManager>();
    battle.m_SmallHitFX = battle.m_MachinegunFlashesFX = blast(0.3f);
    battle.m_HitFX = battle.m_CannonTowerFireFX = battle.m_CannonTowerHitFX = blast(0.6f);
    battle.m_CannonTowerDeathFX = blast(1.2f);
    battle.m_CannonTowerSmokeFX = {
        "Smoke", [](SceneObject& root) { BuildOneShot(root, {Dust(8, 0.1f, Color::Hex(0x77727E))}); }};
}

SceneObject& AddAbility(SceneObject& effects, const SceneObject& root, BoostType type, const char* name) {
    SceneObject& ability = effects.AddChild(name);
    // Hidden before the callers add components and particles, so that none of these start while
    // the scene is being built.
    ability.SetActive(false);
    // The boost of this type must already exist, as its data takes the reference to the object.
    FindBoost(root, type).m_AbilityObject = ability;
    return ability;
}

void BuildHammers(SceneObject& root) {
    root.SetLocalPosition(kHeadMiddle);
    Models::AddTo(root, "effects/hammers");
    root.Add<Animator>().AddState("Tap", AnimationClip::Load("effect_hammers"));
}

// The head dances at first; the hammers stay for the whole run.
void AddAutoTap(SceneObject& effects, const SceneObject& root) {
    SceneObject& object = AddAbility(effects, root, BoostType::BOOST_AUTOTAP, "AutoTapAbility");
    // The result is dereferenced at once, so the head's controller must be in the tree by now.
    const HeadController& head = *root.GetInChildren<HeadController>();
    auto& ability = object.Add<SpecialAbility1>();
    ability.m_HqRotations = head.m_HeadAnimator;
    ability.m_HqTranslations = head.m_SecondHeadAnimator;
    AddChild(object, Glitter(24.0f, 2.2f, kSparkBlue), kUp);

    // Sits on the effects object and not on the ability, so that hiding the ability leaves the
    // hammers alone.
    auto& hammers = effects.Add<SpawnObjectOnActivateBoost>();
    hammers.m_BoostType = BoostType::BOOST_AUTOTAP;
    hammers.m_ObjectToSpawn = {"Hammers", BuildHammers};
}

void AddInstantPayout(SceneObject& effects, const SceneObject& root) {
    SceneObject& object = AddAbility(effects, root, BoostType::BOOST_INSTANTKOINS, "InstantPayoutAbility");
    object.Add<SpecialAbility2>().m_DisableDelay = 2.0f;
    ParticleSettings coins = Fountain(kit::kRudarIcon, 120, 0.9f);
    coins.spread = 55.0f;
    // The three systems share one point, a unit above the middle of the head. The ripple after
    // them gets no offset and spreads from the object's origin.
    for (const ParticleSettings& settings : {Rays(15.0f, 1.5f), coins, Sparkles(24, 5.0f)})
        AddChild(object, settings, kHeadMiddle + kUp);
    AddChild(object, Ripple(16.0f, kGold));
}

void AddRaisedRate(SceneObject& effects, const SceneObject& root) {
    SceneObject& object = AddAbility(effects, root, BoostType::BOOST_ACTIVEKOINSRATE, "RaisedRateAbility");
    SceneObject& rainbow = object.AddChild("Rainbow");
    Models::AddTo(rainbow, "effects/rainbow");
    auto& animator = rainbow.Add<Animator>();
    // The intro ends at full size and the outro starts from it, so a finished intro passes into
    // the outro without a jump.
    animator.AddState(AnimationClip("Intro", 0.8f).Scale("", {{0.0f, Vec3(0.0f)}, {0.8f, Vec3(1.0f), Ease::OutBack}}));
    animator.AddState(AnimationClip("Outro", 1.5f).Scale("", {{0.0f, Vec3(1.0f)}, {1.5f, Vec3(0.0f), Ease::InBack}}));
    animator.AddTransition("Intro", "Outro").OnTrigger("Outro");

    // The boost stops the first system early and lets the last two run through the outro.
    ParticleSettings rays = Rays(11.0f, 3.0f);
    rays.loop = true;
    rays.duration = 1.5f;
    rays.spin = 12.0f;
    // The order of these three calls matters for that: the rays have to come first and both
    // glitters after them.
    AddChild(object, rays, kHeadMiddle + kForward * 2.0f);
    AddChild(object, Glitter(10.0f, 2.0f), kUp);
    AddChild(object, Glitter(10.0f, 3.0f));

    // A child of the camera, so it moves with the view. Hiding the ability does not hide it, as it
    // lies outside that object; it therefore starts hidden by itself and is handed to the ability
    // below.
    SceneObject& bokeh = root.GetInChildren<Camera>()->Owner().AddChild("Bokeh");
    bokeh.SetActive(false);
    // Five a second, each living 2.5 to 4 seconds, keep between 12 and 20 specks in view. Their
    // opacity starts and ends at zero, so none pops in or out.
    AddChild(bokeh,
             {.additive = true,
              .followsObject = true,
              .loop = true,
              .rate = 5.0f,
              .shape = EmitterShape::Box,
              .box = {1.4f, 2.8f, 0.1f},
              .lifetime = {2.5f, 4.0f},
              .speed = {0.03f, 0.08f},
              .size = {0.08f, 0.22f},
              .colors = {kGold.WithAlpha(0.45f)},
              .opacityOverLife = {0.0f, 1.0f, 0.0f}},
             kForward * 2.0f);
    object.Add<SpecialAbility3>().m_BokehFx = bokeh;
}

} // namespace

void AddEffects(SceneObject& root) {
    SceneObject& effects = root.AddChild("Effects");
    AddPools(effects, root);
    effects.Add<SpeechBubbleManager>().m_SpeechBubbleTemplate = {"SpeechBubble", UI_SpeechBubble::Build};
    AddBattleEffects(effects);
    AddAutoTap(effects, root);
    AddInstantPayout(effects, root);
    AddRaisedRate(effects, root);
}

} // namespace plink
