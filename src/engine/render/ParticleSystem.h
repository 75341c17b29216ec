#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Model.h"
#include "engine/scene/Component.h"

namespace plink {

// A value that is drawn anew for each particle.
struct FloatRange {
    FloatRange(float value) : min(value), max(value) {}
    FloatRange(float min, float max) : min(min), max(max) {}

    float min, max;
};

struct ParticleBurst {
    float time = 0.0f;
    int count = 0;
};

// Where particles start and which way they go. Up is the object's own y axis.
enum class EmitterShape {
    // Within the radius, upward within the spread.
    Cone,
    // Within the radius, outward.
    Sphere,
    // On a level circle of the radius, outward, and rising by up to the spread.
    Ring,
    // Within the box, upward within the spread.
    Box
};

// What a particle system emits. Lengths are in the object's own units, so they are canvas units inside a canvas.
struct ParticleSettings {
    // A picture that faces the camera (a soft dot if there is none) or, in the world only, a model.
    Picture picture;
    ModelRef model;
    bool additive = false;
    // The picture lies level instead, as a ripple does.
    bool level = false;
    // The picture's top points along the way that it flies, and its height is multiplied by this; 0 for neither.
    float stretch = 0.0f;

    // It is drawn by a widget of a canvas and not in the world, and its shape is flattened onto the screen.
    bool inCanvas = false;
    // Living particles move with the object.
    bool followsObject = false;
    bool playOnEnable = true;
    bool loop = false;
    // Seconds of emitting, after the delay.
    float duration = 1.0f;
    float delay = 0.0f;
    // Particles a second.
    float rate = 0.0f;
    std::vector<ParticleBurst> bursts;
    int maxParticles = 200;

    EmitterShape shape = EmitterShape::Cone;
    float radius = 0.0f;
    // Degrees.
    float spread = 25.0f;
    Vec3 box{1.0f};

    FloatRange lifetime = 1.0f;
    FloatRange speed = 1.0f;
    // A picture's width, or a model's scale.
    FloatRange size = 1.0f;
    // Degrees, and degrees a second.
    FloatRange rotation = 0.0f;
    FloatRange spin = 0.0f;
    // Each particle takes one of them.
    std::vector<Color> colors{kWhite};
    // Downward acceleration.
    float gravity = 0.0f;
    // The rate, per second, at which speed is lost.
    float drag = 0.0f;
    // Factors, spread evenly from birth to death: {0, 1, 1, 0} grows, stays and shrinks. Empty means 1.
    std::vector<float> sizeOverLife;
    std::vector<float> opacityOverLife;
    std::vector<Color> colorOverLife;
};

// Emits, moves and draws particles. Play, Stop, Clear and IsAlive also cover the systems on the objects below it.
// Hiding it removes its particles.
class ParticleSystem : public Component {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : m_Settings(std::move(settings)) {}

    // Starts from the beginning, unless it is emitting already.
    void Play();
    // Ends the emitting; the particles live on.
    void Stop();
    void Clear();
    // At once, from this system alone, whether it plays or not.
    void Emit(int count);

    bool IsEmitting() const { return m_Emitting; }
    // Emitting, or with particles left.
    bool IsAlive() const;
    // Of this system alone.
    int ParticleCount() const { return int(m_Particles.size()); }

    void DrawInWorld(DrawList& list) const;
    // For an object whose world coordinates are screen pixels.
    void DrawInCanvas(DrawList& list, const Rect& clip, float opacity) const;

    // May be changed at any time.
    ParticleSettings m_Settings;

private:
    struct Particle {
        Vec3 position, velocity;
        float age, lifetime, size, rotation, spin;
        Color color;
    };
    struct Appearance {
        Vec3 position, velocity;
        float size;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;
    void StartEmitting();
    void RunEmitter(float seconds);
    Ray PickStart() const;
    float Scale() const;
    Appearance AppearanceOf(const Particle& particle, float scale) const;
    Quad MakeQuad(const Particle& particle, const Appearance& appearance, Vec3 right, Vec3 up) const;

    std::vector<Particle> m_Particles;
    // Seconds into the duration; negative during the delay.
    float m_Time = 0.0f;
    float m_ParticlesOwed = 0.0f;
    bool m_Emitting = false;
};

} // namespace plink
