#include "world/raids/RaidEffects.h"

#include "engine/assets/Models.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "presentation/effects/DestroyWhenDone.h"
#include "presentation/sound/ModelSounds.h"
#include "world/raids/ProjectileScript.h"
#include "world/raids/RareSpawnDeathFXScript.h"

namespace plink::RaidEffects {

namespace {

constexpr Color kFlame = Color::Hex(0xFF8A2B);
constexpr Color kFlash = Color::Hex(0xFFE27A);
constexpr Color kSoot = Color::Hex(0x5B5566);
constexpr Color kSteam = Color::Hex(0xF4F0F7);
constexpr Color kVolt = Color::Hex(0x5FF2FF);

// All at once, in every direction. The reach is about the radius that they come to fill.
ParticleSettings Burst(int count, float reach, FloatRange lifetime) {
    return {.duration = 0.05f,
            .bursts = {{0.0f, count}},
            .shape = EmitterShape::Sphere,
            .radius = reach * 0.2f,
            .lifetime = lifetime,
            .speed = {reach * 1.5f, reach * 4.0f},
            .drag = 4.0f};
}

ParticleSettings Puffs(int count, float reach, std::vector<Color> colors) {
    ParticleSettings puffs = Burst(count, reach, {0.35f + reach * 0.2f, 0.5f + reach * 0.4f});
    puffs.model = Models::Find("raids/puff");
    puffs.size = {reach * 0.45f, reach * 0.8f};
    puffs.colors = std::move(colors);
    puffs.gravity = -1.5f * reach;
    puffs.sizeOverLife = {0.4f, 1.0f, 0.9f, 0.6f, 0.0f};
    return puffs;
}

ParticleSettings Sparks(int count, float reach, Color color) {
    ParticleSettings sparks = Burst(count, reach, {0.2f, 0.45f});
    sparks.model = Models::Find("raids/spark");
    sparks.speed = {reach * 4.0f, reach * 7.0f};
    sparks.size = {0.18f, 0.34f};
    sparks.rotation = {0.0f, 360.0f};
    sparks.colors = {color, kWhite};
    sparks.sizeOverLife = {1.0f, 1.0f, 0.0f};
    return sparks;
}

// Pieces that tumble and fall.
ParticleSettings Debris(std::string_view model, int count, float reach) {
    ParticleSettings debris = Burst(count, reach, {0.7f, 1.3f});
    debris.model = Models::Find(model);
    debris.size = {0.25f, 0.42f};
    debris.rotation = {0.0f, 360.0f};
    debris.spin = {-540.0f, 540.0f};
    debris.gravity = 6.0f;
    debris.drag = 1.0f;
    debris.sizeOverLife = {1.0f, 1.0f, 1.0f, 0.0f};
    return debris;
}

ParticleSettings Glow(float size, Color color) {
    ParticleSettings glow = Burst(1, 0.0f, 0.25f);
    glow.additive = true;
    glow.size = size;
    glow.colors = {color};
    glow.opacityOverLife = {1.0f, 0.0f};
    return glow;
}

ParticleSettings Trail(std::string_view model, float size, Color color) {
    return {.model = Models::Find(model),
            .loop = true,
            .rate = 50.0f,
            .shape = EmitterShape::Sphere,
            .radius = 0.06f,
            .lifetime = 0.22f,
            .speed = 0.3f,
            .size = size,
            .rotation = {0.0f, 360.0f},
            .colors = {color},
            .sizeOverLife = {1.0f, 0.0f}};
}

// The first system goes on the object and the others below it, so that the first speaks for all.
ParticleSystem& AddLayers(SceneObject& root, std::initializer_list<ParticleSettings> layers) {
    for (const ParticleSettings& layer : layers)
        (&layer == layers.begin() ? root : root.AddChild("Layer")).Add<ParticleSystem>(layer);
    return *root.Get<ParticleSystem>();
}

void AddOneShot(SceneObject& root, std::initializer_list<ParticleSettings> layers) {
    AddLayers(root, layers);
    root.Add<DestroyWhenDone>();
}

ParticleSystem& AddOnDemand(SceneObject& ship, ParticleSettings settings) {
    settings.playOnEnable = false;
    settings.radius = 0.5f;
    return ship.AddChild("TapFX").Add<ParticleSystem>(std::move(settings));
}

void BuildCannonHit(SceneObject& root) {
    AddOneShot(root, {Puffs(7, 0.5f, {kFlame, kFlash, kSteam}), Sparks(5, 0.6f, kFlash), Glow(1.8f, kFlash)});
}

void BuildLightningHit(SceneObject& root) {
    AddOneShot(root, {Sparks(9, 0.8f, kVolt), Glow(2.0f, kVolt)});
}

} // namespace

ObjectTemplate Cannonball() {
    return {"Cannonball", [](SceneObject& root) {
                Models::AddTo(root, "raids/cannonball");
                root.Add<ParticleSystem>(Trail("raids/puff", 0.22f, kSteam));
                auto& shot = root.Add<ProjectileScript>();
                shot.m_Speed = 1.8f;
                shot.m_MinTargetPosRandRange = -0.3f;
                shot.m_MaxTargetPosRandRange = 0.3f;
                shot.m_StartForwardVector = kUp * 1.5f;
                shot.m_EndForwardVector = kUp * -1.2f;
                shot.m_SpawnFX = MuzzleFlash();
                shot.m_HitFX = {"CannonHit", BuildCannonHit};
            }};
}

ObjectTemplate Lightning() {
    return {"Lightning", [](SceneObject& root) {
                Models::AddTo(root, "raids/bolt");
                root.Add<ParticleSystem>(Trail("raids/spark", 0.3f, kVolt));
                auto& shot = root.Add<ProjectileScript>();
                shot.m_ArcProjectile = false;
                shot.m_HitFX = {"LightningHit", BuildLightningHit};
            }};
}

ObjectTemplate MuzzleFlash() {
    return {"MuzzleFlash", [](SceneObject& root) { AddOneShot(root, {Puffs(4, 0.28f, {kSteam}), Glow(1.0f, kFlash)}); }};
}

ObjectTemplate Collapse() {
    return {"Collapse", [](SceneObject& root) {
                AddOneShot(root, {Puffs(10, 0.6f, {kSteam, kSoot}), Debris("raids/plank", 6, 0.6f)});
                AddExplosionSound(root);
            }};
}

ObjectTemplate ShipExplosion() {
    return {"ShipExplosion", [](SceneObject& root) {
                root.Add<RareSpawnDeathFXScript>().m_ParticleSystem =
                    AddLayers(root, {Puffs(12, 1.3f, {kFlame, kFlash}), Puffs(8, 1.5f, {kSoot, kSteam}),
                                     Debris("raids/plank", 14, 1.3f), Debris("raids/coin", 18, 1.3f),
                                     Sparks(12, 1.8f, kFlash), Glow(6.0f, kFlash)});
            }};
}

ObjectTemplate ShipEscape() {
    return {"ShipEscape", [](SceneObject& root) { AddOneShot(root, {Puffs(18, 1.4f, {kSteam, kSteam, kSoot})}); }};
}

ParticleSystem& AddHitSparks(SceneObject& ship) {
    return AddOnDemand(ship, Sparks(0, 0.9f, kFlash));
}

ParticleSystem& AddHitSplinters(SceneObject& ship) {
    return AddOnDemand(ship, Debris("raids/plank", 0, 0.8f));
}

} // namespace plink::RaidEffects
