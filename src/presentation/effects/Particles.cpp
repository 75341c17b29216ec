/*
 * Mixes particle settings from a few measures, such as a count and a radius, and puts the
 * resulting systems on objects. The recipes only return values, so a caller may still alter them
 * before handing them to a builder. BuildOneShot and BuildCanvasOneShot add a component that
 * destroys the object after its particles are gone; AddChild adds none, which suits systems that
 * loop.
 */
#include "presentation/effects/Particles.h"

#include "engine/assets/Pictures.h"
#include "engine/ui/kit/Kit.h"
#include "presentation/effects/ParticleSystemDestroy.h"

namespace plink::particles {

namespace {

Picture Shape(const std::string& name) {
    return Pictures::Find("effects/" + name);
}

FloatRange Around(float value, float share = 0.3f) {
    return {value * (1.0f - share), value * (1.0f + share)};
}

} // namespace

// Start radius, speed and size all scale with the reach, so the burst keeps its look at any size.
// A reach of 2 gives a start radius of 0.4, speeds from 3.84 to 8.96 and sizes from 0.36 to 0.84.
ParticleSettings Sparkles(int count, float reach, Color color) {
    return {.picture = Shape("sparkle"),
            .duration = 0.1f,
            .bursts = {{0.0f, count}},
            .shape = EmitterShape::Sphere,
            .radius = reach * 0.2f,
            .lifetime = {0.5f, 0.9f},
            .speed = Around(reach * 3.2f, 0.4f),
            .size = Around(reach * 0.3f, 0.4f),
            .spin = {-160.0f, 160.0f},
            .colors = {color, color, kWhite},
            .drag = 3.5f,
            .sizeOverLife = {0.4f, 1.0f, 0.8f, 0.0f}};
}

ParticleSettings Glitter(float perSecond, float radius, Color color) {
    // A count of 0 leaves the burst empty, so stars come from the rate alone. Picture, spin,
    // colours and the change of size are kept from Sparkles, and a change there shows here too.
    ParticleSettings settings = Sparkles(0, radius, color);
    settings.loop = true;
    settings.rate = perSecond;
    settings.shape = EmitterShape::Ring;
    settings.radius = radius;
    settings.lifetime = {0.8f, 1.4f};
    settings.speed = Around(radius * 0.2f);
    settings.size = Around(radius * 0.24f, 0.4f);
    // Negative gravity lifts the stars. The drag of Sparkles is cleared below, so that it does not
    // hold them back.
    settings.gravity = -radius * 2.0f;
    settings.drag = 0.0f;
    return settings;
}

// Speed and size have a fixed part besides the one that grows with the radius, so that a small
// circle still gives visible puffs: radius 0 centres the size on 0.3, radius 2 on 1.0. The fixed
// parts are in the units of the parent and do not scale with it.
ParticleSettings Dust(int count, float radius, Color color) {
    return {.picture = Shape("puff"),
            .duration = 0.1f,
            .bursts = {{0.0f, count}},
            .shape = EmitterShape::Ring,
            .radius = radius,
            .spread = 30.0f,
            .lifetime = {0.45f, 0.75f},
            .speed = Around(1.2f + radius),
            .size = Around(0.3f + radius * 0.35f),
            .rotation = {-30.0f, 30.0f},
            .colors = {color},
            .gravity = -1.0f,
            .drag = 4.0f,
            .sizeOverLife = {0.5f, 1.0f, 1.0f, 0.7f},
            .opacityOverLife = {1.0f, 1.0f, 0.8f, 0.0f}};
}

ParticleSettings Ripple(float size, Color color) {
    return {.picture = Shape("ring"),
            .level = true,
            .duration = 0.1f,
            .bursts = {{0.0f, 1}},
            .spread = 0.0f,
            .lifetime = 0.55f,
            // Rising a little keeps it clear of the ground.
            .speed = 0.4f,
            .size = size,
            .colors = {color},
            .sizeOverLife = {0.2f, 0.7f, 0.9f, 1.0f},
            .opacityOverLife = {1.0f, 0.8f, 0.0f}};
}

// The single burst comes at once, so the time on show is set by the particle's lifetime and not by
// the duration. Without speed the rays stay on their object and follow it.
ParticleSettings Rays(float size, float seconds, Color color) {
    return {.picture = Shape("rays"),
            .followsObject = true,
            .duration = 0.1f,
            .bursts = {{0.0f, 1}},
            .lifetime = seconds,
            .speed = 0.0f,
            .size = size,
            .spin = 40.0f,
            .colors = {color},
            .sizeOverLife = {0.4f, 1.0f, 1.0f, 1.0f},
            .opacityOverLife = {0.3f, 1.0f, 0.9f, 0.0f}};
}

// Radius, speed, size and gravity are all multiples of the height, which keeps the arc in
// proportion: a height of 2 gives a gravity of 6 and speeds from 5.6 to 10.4.
ParticleSettings Confetti(int count, float height) {
    return {.picture = Shape("scrap"),
            .duration = 0.1f,
            .bursts = {{0.0f, count}},
            .radius = height * 0.1f,
            .spread = 38.0f,
            .lifetime = {1.0f, 1.5f},
            .speed = Around(height * 4.0f),
            .size = Around(height * 0.085f),
            .rotation = {0.0f, 360.0f},
            .spin = {-500.0f, 500.0f},
            .colors = {kGold, Color::Hex(0xFF6F91), Color::Hex(0x4AA8E8), Color::Hex(0x7BE060), kWhite},
            .gravity = height * 3.0f,
            .drag = 2.5f,
            .opacityOverLife = {1.0f, 1.0f, 1.0f, 0.0f}};
}

// The arrows come one after the other over 0.3 seconds, so 6 of them mean a rate of 20 a second.
// They start at rest and are lifted by the negative gravity alone.
ParticleSettings Arrows(int count, float radius) {
    return {.picture = Shape("arrow"),
            .duration = 0.3f,
            .rate = float(count) / 0.3f,
            .shape = EmitterShape::Ring,
            .radius = radius,
            .lifetime = {0.6f, 0.8f},
            .speed = 0.0f,
            .size = Around(radius * 0.5f, 0.15f),
            .gravity = -radius * 9.0f,
            .sizeOverLife = {0.3f, 1.0f, 1.0f, 0.9f},
            .opacityOverLife = {1.0f, 1.0f, 1.0f, 0.0f}};
}

ParticleSettings Fountain(std::string_view picture, int count, float size) {
    // None may die while it is emitting, or another would take its place.
    constexpr float kEmitSeconds = 0.6f;
    // With a count of 12 the rate is 20 a second for 0.6 seconds, and maxParticles caps the total.
    // That cap counts living particles, so the shortest lifetime, 0.8, has to stay above
    // kEmitSeconds.
    return {.picture = Pictures::Find(picture),
            .duration = kEmitSeconds,
            .rate = float(count) / kEmitSeconds,
            .maxParticles = count,
            .spread = 32.0f,
            .lifetime = {0.8f, 1.1f},
            .speed = Around(size * 13.0f, 0.25f),
            .size = Around(size, 0.2f),
            .rotation = {-30.0f, 30.0f},
            .spin = {-240.0f, 240.0f},
            .gravity = size * 28.0f,
            .sizeOverLife = {0.5f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f}};
}

void BuildOneShot(SceneObject& root, std::vector<ParticleSettings> systems) {
    // The first system goes on the root if it has none yet, and the rest each get a child, since
    // the check then finds one. The list should not be empty: ParticleSystemDestroy waits for a
    // system to end.
    for (ParticleSettings& settings : systems)
        (root.Get<ParticleSystem>() ? root.AddChild("Particles") : root).Add<ParticleSystem>(std::move(settings));
    root.Add<ParticleSystemDestroy>();
}

void BuildCanvasOneShot(SceneObject& root, std::vector<ParticleSettings> systems) {
    constexpr Placement kPoint = At::Center(0, 0).Floating();
    for (ParticleSettings& settings : systems) {
        // Ripple asks to lie level, as on the ground; on a canvas that is switched off, so the
        // same recipe serves both.
        settings.level = false;
        // The root's widget tells whether the root is taken: without one the root itself becomes
        // the spot, otherwise a new spot is made below it.
        kit::AddParticles(root.GetWidget() ? kit::Spot(root, "Particles", kPoint) : kit::Spot::On(root, kPoint),
                          std::move(settings));
    }
    root.Add<ParticleSystemDestroy>();
}

ParticleSystem& AddChild(SceneObject& parent, ParticleSettings settings, Vec3 position) {
    SceneObject& child = parent.AddChild("Particles");
    // The child is placed before it gets its system, so no particle can start at the parent's
    // origin.
    child.SetLocalPosition(position);
    return child.Add<ParticleSystem>(std::move(settings));
}

} // namespace plink::particles
