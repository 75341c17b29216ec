/*
 * Builds the particle looks of a raid from a few recipes and wraps them in templates. Burst is the
 * base from which Puffs, Splinters and Glow start, each replacing the fields that make it
 * different; Trail and AddOnDemand then rework a finished recipe for a flying shot or a ship. The
 * two shots also carry a ProjectileScript, which holds the effects for their hit and, for the
 * cannonball, their start.
 */
#include "world/raids/RaidEffects.h"

#include "engine/assets/Models.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/kit/Theme.h"
#include "presentation/effects/Particles.h"
#include "presentation/sound/ModelSounds.h"
#include "world/raids/ProjectileScript.h"
#include "world/raids/RareSpawnDeathFXScript.h"

namespace plink::RaidEffects {

using namespace particles;

namespace {

constexpr Color kFlame = Color::Hex(0xFF8A2B);
constexpr Color kFlash = Color::Hex(0xFFE27A);
constexpr Color kSoot = Color::Hex(0x5B5566);
constexpr Color kSteam = Color::Hex(0xF4F0F7);
constexpr Color kVolt = Color::Hex(0x5FF2FF);

// All at once, in every direction. The reach is about the radius that they come to fill.
ParticleSettings Burst(int count, float reach, FloatRange lifetime) {
    // Start radius and speed grow with the reach: a reach of 2 starts within 0.4 and leaves at 3
    // to 8. The callers override whatever does not suit them.
    return {.duration = 0.05f,
            .bursts = {{0.0f, count}},
            .shape = EmitterShape::Sphere,
            .radius = reach * 0.2f,
            .lifetime = lifetime,
            .speed = {reach * 1.5f, reach * 4.0f},
            .drag = 4.0f};
}

ParticleSettings Puffs(int count, float reach, std::vector<Color> colors) {
    // Bigger clouds last longer: a reach of 0.5 gives 0.45 to 0.7 seconds, and a reach of 1.5
    // gives 0.65 to 1.1.
    ParticleSettings puffs = Burst(count, reach, {0.35f + reach * 0.2f, 0.5f + reach * 0.4f});
    puffs.model = Models::Find("raids/puff");
    puffs.size = {reach * 0.45f, reach * 0.8f};
    puffs.colors = std::move(colors);
    // Negative, so that the smoke rises where the planks, with a positive value, fall.
    puffs.gravity = -1.5f * reach;
    puffs.sizeOverLife = {0.4f, 1.0f, 0.9f, 0.6f, 0.0f};
    return puffs;
}

// Planks that tumble and fall.
ParticleSettings Splinters(int count, float reach) {
    ParticleSettings debris = Burst(count, reach, {0.7f, 1.3f});
    debris.model = Models::Find("raids/plank");
    debris.size = {0.25f, 0.42f};
    debris.rotation = {0.0f, 360.0f};
    debris.spin = {-540.0f, 540.0f};
    debris.gravity = 6.0f;
    // Replaces the drag of 4 from Burst, so that the planks keep more of their speed and fly in an
    // arc.
    debris.drag = 1.0f;
    debris.sizeOverLife = {1.0f, 1.0f, 1.0f, 0.0f};
    return debris;
}

ParticleSettings Glow(float size, Color color) {
    // With a reach of 0 both the start radius and the speed are 0, which leaves a single particle
    // that stands still and fades within a quarter of a second.
    ParticleSettings glow = Burst(1, 0.0f, 0.25f);
    glow.additive = true;
    glow.size = size;
    glow.colors = {color};
    glow.opacityOverLife = {1.0f, 0.0f};
    return glow;
}

// Leaves those particles behind it, one after the other.
ParticleSettings Trail(ParticleSettings particles) {
    // The burst goes and a steady rate takes its place, so the count given to the recipe has no
    // effect and the callers pass 0. At 50 a second and 0.22 seconds of life, about 11 particles
    // are alive at once.
    particles.bursts.clear();
    particles.loop = true;
    particles.rate = 50.0f;
    particles.lifetime = 0.22f;
    particles.speed = 0.3f;
    return particles;
}

ParticleSystem& AddOnDemand(SceneObject& ship, ParticleSettings settings) {
    // Nothing may play when the ship appears. The recipes come with a count of 0, and whoever asks
    // for particles says how many.
    settings.playOnEnable = false;
    settings.radius = 0.5f;
    return AddChild(ship, std::move(settings), kUp * 0.5f);
}

void BuildCannonHit(SceneObject& root) {
    BuildOneShot(root, {Puffs(7, 0.5f, {kFlame, kFlash, kSteam}), Sparkles(5, 0.6f, kFlash), Glow(1.8f, kFlash)});
}

void BuildLightningHit(SceneObject& root) {
    BuildOneShot(root, {Sparkles(9, 0.8f, kVolt), Glow(2.0f, kVolt)});
}

} // namespace

ObjectTemplate Cannonball() {
    return {"Cannonball", [](SceneObject& root) {
                Models::AddTo(root, "raids/cannonball");
                root.Add<ParticleSystem>(Trail(Puffs(0, 0.35f, {kSteam})));
                auto& shot = root.Add<ProjectileScript>();
                shot.m_Speed = 1.8f;
                shot.m_MinTargetPosRandRange = -0.3f;
                shot.m_MaxTargetPosRandRange = 0.3f;
                // Both vectors lift the curve. The first bend lies 1.5 above the muzzle, and since
                // the end vector is subtracted, -1.2 puts the second bend 1.2 above the target, so
                // the ball comes down from above.
                shot.m_StartForwardVector = kUp * 1.5f;
                shot.m_EndForwardVector = kUp * -1.2f;
                shot.m_SpawnFX = MuzzleFlash();
                shot.m_HitFX = {"CannonHit", BuildCannonHit};
            }};
}

ObjectTemplate Lightning() {
    return {"Lightning", [](SceneObject& root) {
                Models::AddTo(root, "raids/bolt");
                root.Add<ParticleSystem>(Trail(Sparkles(0, 1.2f, kVolt)));
                auto& shot = root.Add<ProjectileScript>();
                // A straight line needs no bend vectors. Speed and scatter keep their defaults, so
                // the bolt takes a third of a second and ends exactly on the target position.
                shot.m_ArcProjectile = false;
                shot.m_HitFX = {"LightningHit", BuildLightningHit};
            }};
}

ObjectTemplate MuzzleFlash() {
    return {"MuzzleFlash", [](SceneObject& root) {
                BuildOneShot(root, {Puffs(4, 0.28f, {kSteam}), Glow(1.0f, kFlash)});
            }};
}

ObjectTemplate Collapse() {
    return {"Collapse", [](SceneObject& root) {
                BuildOneShot(root, {Puffs(10, 0.6f, {kSteam, kSoot}), Splinters(6, 0.6f)});
                AddExplosionSound(root);
            }};
}

ObjectTemplate ShipExplosion() {
    return {"ShipExplosion", [](SceneObject& root) {
                // The flame puffs sit on the root itself because the script needs their system;
                // the other layers become children. The right side of the assignment runs first,
                // so the system is there before the script is added.
                root.Add<RareSpawnDeathFXScript>().m_ParticleSystem =
                    root.Add<ParticleSystem>(Puffs(12, 1.3f, {kFlame, kFlash}));
                for (const ParticleSettings& layer :
                     {Puffs(8, 1.5f, {kSoot, kSteam}), Splinters(14, 1.3f), Sparkles(12, 2.0f),
                      Fountain(kit::kRudarIcon, 16, 0.5f), Glow(6.0f, kFlash)})
                    AddChild(root, layer);
            }};
}

ObjectTemplate ShipEscape() {
    return {"ShipEscape", [](SceneObject& root) { BuildOneShot(root, {Puffs(18, 1.4f, {kSteam, kSteam, kSoot})}); }};
}

ParticleSystem& AddHitSparks(SceneObject& ship) {
    // The 0 is the burst count, while 1.3 still sets the recipe's scale apart from the start
    // radius, which AddOnDemand fixes at 0.5.
    return AddOnDemand(ship, Sparkles(0, 1.3f, kFlash));
}

ParticleSystem& AddHitSplinters(SceneObject& ship) {
    return AddOnDemand(ship, Splinters(0, 0.8f));
}

} // namespace plink::RaidEffects
