/*
 * Registers the builders of the visual effects under the names by which they are looked up. Most
 * builders pass a list of particle systems to a one-shot helper, for the world or for a canvas,
 * and some then add children, a model or a component. Effects for buildings are registered once
 * per footprint size, with the size stored in the builder. Registration has to come before the
 * first lookup of any of these names.
 */
#include "presentation/effects/EffectsScene.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Models.h"
#include "engine/scene/Templates.h"
#include "engine/ui/kit/Kit.h"
#include "presentation/effects/Decorations.h"
#include "presentation/effects/FX_HQLevelUPData.h"
#include "presentation/effects/ParticleSystemDestroy.h"
#include "presentation/effects/Particles.h"
#include "presentation/prestige/PrestigeSequence_Controller.h"

namespace plink {

using namespace particles;

namespace {

constexpr int kLargestFootprint = 4;
constexpr float kScaffoldingSeconds = 1.1f;

// Grows by 0.2 with each tile: 0.42 for one tile, 1.02 for four.
float FootprintRadius(int tiles) {
    return 0.22f + 0.2f * float(tiles);
}

// Mostly around the head's foot, since a held button buys many levels a second and the face should stay in sight.
void BuildHQLevelUp(SceneObject& root) {
    BuildOneShot(root, {Ripple(7.0f, kGold)});
    AddChild(root, Sparkles(12, 2.6f), kUp * 2.6f);
    // The arrows are a child of their own, so that they can be switched off without touching the
    // ripple and the sparkles.
    root.Add<FX_HQLevelUPData>().m_ArrowUpFX = AddChild(root, Arrows(7, 1.9f), kUp * 0.8f).Owner();
}

void BuildFacilitySpawn(SceneObject& root) {
    BuildOneShot(root, {Dust(14, 0.6f), Ripple(3.4f), Confetti(26, 2.2f)});
    AddChild(root, Sparkles(12, 1.3f), kUp * 0.7f);
}

// Poles and planks shoot up around the building and come down again in a cloud of dust.
void BuildScaffolding(SceneObject& root, int tiles) {
    // One tile passes 11 to Dust and 14 to Confetti; four tiles pass 20 and 26.
    BuildOneShot(root, {Dust(8 + 3 * tiles, FootprintRadius(tiles)), Confetti(10 + 4 * tiles, 1.4f)});
    // BuildOneShot has to run first, because it adds this component. The delay equals the length
    // of the clip below, so the root is not destroyed while the frame is still folding up.
    root.Get<ParticleSystemDestroy>()->m_DestroyDelay = kScaffoldingSeconds;
    SceneObject& frame = root.AddChild("Scaffolding");
    Models::AddTo(frame, "effects/scaffolding", {.level = tiles});
    // Full width without height, so the frame grows out of the ground and sinks back into it. A
    // flat frame could still be seen from above, which the last key prevents by scaling it to
    // nothing.
    const Vec3 flat(1.0f, 0.0f, 1.0f);
    frame.Add<Animator>().AddState(AnimationClip("Build", kScaffoldingSeconds)
                                       .Scale("", {{0.0f, flat},
                                                   {0.2f, Vec3(1.0f), Ease::OutBack},
                                                   {0.75f, Vec3(1.0f)},
                                                   {1.0f, flat, Ease::InBack},
                                                   {1.01f, Vec3(0.0f)}}));
}

// It goes with the icon that carries it.
void BuildUnlockHalo(SceneObject& root) {
    // This is not built as a one-shot, and the rays loop, so it does not end by itself.
    ParticleSettings rays = Rays(330.0f, 1.2f);
    rays.loop = true;
    rays.duration = 0.6f;
    kit::AddParticles(kit::Spot::On(root, At::Center(0, 0)), rays);
    kit::AddParticles({root, "Glitter", At::Center(0, 0)}, Glitter(14.0f, 90.0f));
    // Puts the halo before its siblings, and so behind them.
    root.SetAsFirstSibling();
}

void BuildCurrencyShower(SceneObject& root, std::string_view picture, Color glow) {
    BuildCanvasOneShot(root, {Fountain(picture, 60, 100.0f), Sparkles(16, 340.0f, glow), Ripple(700.0f, glow)});
}

// Adds the prefix, so FXGemBought is looked up as Effects/FXGemBought. The prestige cutscene
// bypasses this and is registered under its own path.
void Register(const std::string& name, ObjectBuilder build) {
    Templates::Register("Effects/" + name, std::move(build));
}

} // namespace

void RegisterEffectTemplates() {
    Templates::Register(PrestigeSequence_Controller::kTemplatePath, PrestigeSequence_Controller::Build);
    Register("FXHQLevelUp", BuildHQLevelUp);
    Register("FXFacilitySpawn", BuildFacilitySpawn);
    Register("FXFacilityLevelUp", [](SceneObject& root) {
        BuildOneShot(root, {Arrows(5, 0.65f), Ripple(2.4f, kGold), Sparkles(6, 1.0f)});
    });
    Register("FXIslandTikoUnlock", [](SceneObject& root) {
        BuildOneShot(root, {Sparkles(10, 0.3f), Confetti(14, 0.5f)});
    });
    // Gives FXBuildingSpawn1Tile to FXBuildingSpawn4Tile, and the same four sizes of
    // FXBuildingHit. A larger building needs a higher kLargestFootprint, and scaffolding for that
    // level.
    for (int tiles = 1; tiles <= kLargestFootprint; ++tiles) {
        const std::string size = std::to_string(tiles) + "Tile";
        // The size is captured by value, because the builder outlives the loop.
        Register("FXBuildingSpawn" + size, [tiles](SceneObject& root) { BuildScaffolding(root, tiles); });
        Register("FXBuildingHit" + size, [tiles](SceneObject& root) {
            BuildOneShot(root, {Dust(6 + 2 * tiles, FootprintRadius(tiles)), Ripple(FootprintRadius(tiles) * 4.0f)});
        });
    }
    Register("FXCandyCane", [](SceneObject& root) {
        BuildOneShot(root, {Fountain(kit::kRudarIcon, 30, 0.55f)});
        // Looks for the particle system on its own object, so it belongs on the root. The picture
        // given above is the one that stays outside a season.
        root.Add<BubbleSeasonParticleChange>();
    });

    Register("FXBoostUnlocked", [](SceneObject& root) {
        BuildCanvasOneShot(root, {Rays(420.0f, 1.6f), Sparkles(16, 190.0f), Ripple(380.0f)});
    });
    Register("FXItemsUnlocked", BuildUnlockHalo);
    Register("FXUnlockIconFeedback", [](SceneObject& root) {
        BuildCanvasOneShot(root, {Sparkles(10, 130.0f), Ripple(260.0f, kGold)});
    });
    Register("FXGemBought", [](SceneObject& root) { BuildCurrencyShower(root, kit::kGemIcon, Color::Hex(0xFF8ADF)); });
    Register("FXSparksUsed", [](SceneObject& root) {
        BuildCanvasOneShot(root, {Fountain(kit::kSparkIcon, 12, 100.0f), Sparkles(16, 340.0f, kSparkBlue)});
    });
    Register("FXCandyCaneBought", [](SceneObject& root) {
        BuildCurrencyShower(root, kit::kRudarIcon, kGold);
        root.Add<SeasonalParticleChange>();
    });
}

} // namespace plink
