/*
 * Runs particle emitters from birth to drawing. Each animation step ages and moves the living
 * particles, drops the expired ones and then lets the emitter add new ones, which start from
 * PickStart. Particles are stored in world space, or in the object's space if they follow it, and
 * AppearanceOf brings both to world space for drawing. The world and canvas paths share MakeQuad
 * and differ in the axes that they hand it.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SoftDot.h"
#include "engine/scene/RunningSet.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace plink {
namespace {

// Model particles tumble about this axis.
constexpr Vec3 kTumbleAxis{0.6f, 0.64f, 0.48f};
// RunEmitter subtracts the duration until the time fits, so a looping duration of 0 would never
// let it finish.
constexpr float kShortestLoopSeconds = 0.01f;

float Pick(const FloatRange& range) {
    return range.min == range.max ? range.min : Random::Range(range.min, range.max);
}

template <class T>
T OverLife(const std::vector<T>& keys, float life, T neutral) {
    // The keys {0, 1, 1, 0} at a life of 1/6 give place 0.5, halfway between the first two, so
    // 0.5. The cap on the index keeps a life of 1 within the last pair.
    if (keys.size() < 2)
        return keys.empty() ? neutral : keys.front();
    const float place = life * float(keys.size() - 1);
    const std::size_t index = std::min(std::size_t(place), keys.size() - 2);
    return Lerp(keys[index], keys[index + 1], place - float(index));
}

// Calls the visitor on the systems on and below the object until it returns true. It does not allocate.
template <class Visitor>
bool AnySystem(const SceneObject& object, const Visitor& visit) {
    for (const auto& component : object.Components())
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get()); system && visit(*system))
            return true;
    return std::ranges::any_of(object.Children(), [&](const SceneObject* child) { return AnySystem(*child, visit); });
}

template <class Action>
void ForEachSystem(const SceneObject& object, const Action& action) {
    // The visitor returns false so that the search never ends early and reaches every system.
    AnySystem(object, [&](ParticleSystem& system) {
        action(system);
        return false;
    });
}

} // namespace

void ParticleSystem::Play() {
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.StartEmitting(); });
}

void ParticleSystem::Stop() {
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.m_Emitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(Owner(), [](ParticleSystem& system) { system.m_Particles.clear(); });
}

bool ParticleSystem::IsAlive() const {
    // A disabled system does not count, even if Play has set it emitting.
    return AnySystem(Owner(), [](const ParticleSystem& system) {
        return system.IsRunning() && (system.m_Emitting || !system.m_Particles.empty());
    });
}

void ParticleSystem::Emit(int count) {
    const ParticleSettings& settings = m_Settings;
    // The count is cut to the room left: with 195 of 200 particles alive, asking for 10 adds 5. A
    // full system or a negative count adds none.
    for (count = std::min(count, settings.maxParticles - ParticleCount()); count > 0; --count) {
        const Ray start = PickStart();
        Particle particle{start.origin,
                          start.direction * Pick(settings.speed),
                          0.0f,
                          Pick(settings.lifetime),
                          Pick(settings.size),
                          Pick(settings.rotation),
                          Pick(settings.spin)};
        if (!settings.colors.empty())
            particle.color = settings.colors[Random::Range(0, int(settings.colors.size()))];
        // Placed in the world at birth, these stay behind when the object moves on. Followers keep
        // local values, which AppearanceOf converts at each draw.
        if (!settings.followsObject) {
            particle.position = Owner().ToWorldPoint(particle.position);
            particle.velocity = Owner().Rotation() * particle.velocity * Scale();
        }
        m_Particles.push_back(particle);
    }
}

void ParticleSystem::DrawInWorld(DrawList& list) const {
    if (m_Particles.empty() || m_Settings.inCanvas)
        return;
    const float scale = Scale();
    const Vec3 right = m_Settings.level ? kRight : list.m_View.Rotation() * kRight;
    // A level quad is spanned by the ground's two directions instead of the camera's.
    const Vec3 up = m_Settings.level ? kForward : list.m_View.Rotation() * kUp;
    const Picture& picture = m_Settings.picture ? m_Settings.picture : SoftDot();
    for (const Particle& particle : m_Particles) {
        const Appearance appearance = AppearanceOf(particle, scale);
        if (m_Settings.model) {
            const Mat4 turned = glm::rotate(glm::translate(Mat4(1.0f), appearance.position),
                                            particle.rotation * kDegreesToRadians, kTumbleAxis);
            // The size is applied first, then the tumbling, then the move, so the model turns
            // about its own origin.
            list.AddModel(*m_Settings.model, glm::scale(turned, Vec3(appearance.size)), {.tint = appearance.color});
        } else if (list.m_View.Sees(appearance.position, appearance.size * (1.0f + m_Settings.stretch))) {
            list.AddQuad(picture, MakeQuad(particle, appearance, right, up), QuadLayer::World);
        }
    }
}

void ParticleSystem::DrawInCanvas(DrawList& list, const Rect& clip, float opacity) const {
    const float scale = Scale();
    const Picture& picture = m_Settings.picture ? m_Settings.picture : SoftDot();
    // World coordinates are pixels here, so the plain right and up axes take the place of the
    // camera's.
    for (const Particle& particle : m_Particles) {
        Quad quad = MakeQuad(particle, AppearanceOf(particle, scale), kRight, kUp);
        quad.color.a *= opacity;
        quad.clip = clip;
        list.AddQuad(picture, quad);
    }
}

void ParticleSystem::OnEnable() {
    RunningSet<ParticleSystem>::Join(this);
    if (m_Settings.playOnEnable)
        StartEmitting();
}

void ParticleSystem::OnDisable() {
    RunningSet<ParticleSystem>::Leave(this);
    m_Particles.clear();
    m_Emitting = false;
}

void ParticleSystem::OnAnimate() {
    const float seconds = Time::Delta();
    if (!m_Particles.empty()) {
        // Gravity is in the object's units. Particles in the world had their velocity scaled at
        // birth, so their fall has to be scaled as well.
        const float fall = m_Settings.gravity * seconds * (m_Settings.followsObject ? 1.0f : Scale());
        // Exponential decay makes the loss the same however time is cut into frames: a drag of 1
        // keeps about 90% over 0.1 seconds.
        const float speedKept = std::exp(-m_Settings.drag * seconds);
        for (Particle& particle : m_Particles) {
            particle.age += seconds;
            particle.velocity = particle.velocity * speedKept - kUp * fall;
            particle.position += particle.velocity * seconds;
            particle.rotation += particle.spin * seconds;
        }
        std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    }
    // Emitting comes after the moving, so new particles are first seen where they start.
    if (m_Emitting)
        RunEmitter(seconds);
}

void ParticleSystem::StartEmitting() {
    if (m_Emitting)
        return;
    m_Emitting = true;
    // The delay is time below zero, during which neither the rate nor bursts at zero or later take
    // effect.
    m_Time = -m_Settings.delay;
    m_ParticlesOwed = 0.0f;
}

// Covers the span from the old time to the new, split where a loop wraps. With a duration of 1, a
// step of 0.3 from 0.9 reaches 1.2: the first pass handles 0.9 to 1 for the rate, the second 0 to
// 0.2.
void ParticleSystem::RunEmitter(float seconds) {
    const float duration = std::max(m_Settings.duration, kShortestLoopSeconds);
    float from = m_Time;
    m_Time += seconds;
    while (true) {
        for (const ParticleBurst& burst : m_Settings.bursts)
            if (from <= burst.time && burst.time < m_Time)
                Emit(burst.count);
        // Only the part of the span between 0 and the duration earns particles.
        m_ParticlesOwed += m_Settings.rate * std::max(std::min(m_Time, duration) - std::max(from, 0.0f), 0.0f);
        if (m_Time <= duration || !m_Settings.loop)
            break;
        m_Time -= duration;
        from = 0.0f;
    }
    // The fraction is carried over: a rate of 30 at 60 frames a second owes half a particle a
    // frame and emits one every second frame.
    const int due = int(m_ParticlesOwed);
    m_ParticlesOwed -= float(due);
    Emit(due);
    // A looping system has just been wrapped to within the duration and goes on; one that does not
    // loop ends here.
    m_Emitting = m_Time <= duration;
}

Ray ParticleSystem::PickStart() const {
    const ParticleSettings& settings = m_Settings;
    const float heading = Random::Range(0.0f, 2.0f * kPi);
    // The tilt away from up lies anywhere between 0 and the spread.
    const float tilt = settings.spread * kDegreesToRadians * Random::Value();
    const Vec3 around = settings.inCanvas ? Vec3(std::cos(heading), std::sin(heading), 0.0f)
                                          : Vec3(std::cos(heading), 0.0f, std::sin(heading));
    // On the flat screen a direction can lean only right or left, with an even chance of each.
    const Vec3 aside = settings.inCanvas ? kRight * (heading < kPi ? 1.0f : -1.0f) : around;
    const Vec3 upward = kUp * std::cos(tilt) + aside * std::sin(tilt);
    switch (settings.shape) {
    case EmitterShape::Cone:
        // The square root spreads the starts evenly over the disc: a quarter of the values fall
        // below 0.25, which maps to half the radius and thus a quarter of the area. Without it
        // they would crowd in the middle.
        return {around * settings.radius * std::sqrt(Random::Value()), upward};
    case EmitterShape::Sphere: {
        const Vec3 outward = settings.inCanvas ? around : Random::OnUnitSphere();
        return {outward * settings.radius * std::sqrt(Random::Value()), outward};
    }
    case EmitterShape::Ring:
        return {around * settings.radius, settings.inCanvas ? around : around * std::cos(tilt) + kUp * std::sin(tilt)};
    case EmitterShape::Box:
        // Subtracting a half centres the box on the object.
        return {settings.box * (Vec3{Random::Value(), Random::Value(), Random::Value()} - 0.5f), upward};
    }
    return {};
}

float ParticleSystem::Scale() const {
    // The length of the x axis stands for the whole scale, so the object is taken to be scaled
    // evenly.
    return glm::length(Vec3(Owner().WorldMatrix()[0]));
}

ParticleSystem::Appearance ParticleSystem::AppearanceOf(const Particle& particle, float scale) const {
    // A lifetime of zero counts as the end of life, which avoids dividing by it.
    const float life = particle.lifetime > 0.0f ? particle.age / particle.lifetime : 1.0f;
    Appearance appearance{particle.position, particle.velocity,
                          particle.size * scale * OverLife(m_Settings.sizeOverLife, life, 1.0f),
                          particle.color * OverLife(m_Settings.colorOverLife, life, kWhite)};
    appearance.color.a *= OverLife(m_Settings.opacityOverLife, life, 1.0f);
    if (m_Settings.followsObject) {
        appearance.position = Owner().ToWorldPoint(particle.position);
        // The fourth component of 0 keeps the object's position out of a direction.
        appearance.velocity = Vec3(Owner().WorldMatrix() * Vec4(particle.velocity, 0.0f));
    }
    return appearance;
}

Quad ParticleSystem::MakeQuad(const Particle& particle, const Appearance& appearance, Vec3 right, Vec3 up) const {
    const Vec2 pictureSize = m_Settings.picture.Size();
    // The size is the width, and the height follows the picture's proportions: 200 by 100 gives
    // 0.5. Without a width the quad is square.
    float height = pictureSize.x > 0.0f ? pictureSize.y / pictureSize.x : 1.0f;
    const float angle = particle.rotation * kDegreesToRadians;
    Vec2 top(-std::sin(angle), std::cos(angle));
    const Vec2 flight(glm::dot(appearance.velocity, right), glm::dot(appearance.velocity, up));
    // Flight along the line of sight leaves no direction in the quad's plane to normalize, so the
    // particle's rotation and plain height remain.
    if (m_Settings.stretch > 0.0f && flight != Vec2(0.0f)) {
        top = Normalized(flight);
        height *= m_Settings.stretch;
    }
    // This is the top direction turned a quarter clockwise, so an upright top of (0, 1) gives
    // plain right. Both vectors are half lengths, measured from the middle.
    const Vec3 across = (right * top.y - up * top.x) * (0.5f * appearance.size);
    const Vec3 along = (right * top.x + up * top.y) * (0.5f * appearance.size * height);
    Quad quad = Quad::Around(appearance.position, across, along, appearance.color);
    quad.mode = m_Settings.additive ? QuadMode::Additive : QuadMode::Normal;
    return quad;
}

} // namespace plink
