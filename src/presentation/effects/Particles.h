#pragma once

#include "engine/render/ParticleSystem.h"

#include <string_view>

// The few kinds of particle from which the game's effects are mixed. Sizes are in the units of whatever shows them, so
// each serves on the island and on a canvas alike.
namespace plink::particles {

inline constexpr Color kGold = Color::Hex(0xFFD24A);
inline constexpr Color kSparkBlue = Color::Hex(0x6FEBFF);

// Twinkling stars that fly out about that far, in every direction.
ParticleSettings Sparkles(int count, float reach, Color color = kGold);
// Stars that keep rising from a level circle.
ParticleSettings Glitter(float perSecond, float radius, Color color = kGold);
// Puffs that roll outward from a level circle.
ParticleSettings Dust(int count, float radius, Color color = Color::Hex(0xFFF6E2));
// One ring that widens to that size and fades.
ParticleSettings Ripple(float size, Color color = kWhite);
// A burst of light rays, that wide, which turns slowly while it lasts.
ParticleSettings Rays(float size, float seconds, Color color = kGold);
// Coloured scraps thrown about that high.
ParticleSettings Confetti(int count, float height);
// Arrows that rise from a level circle.
ParticleSettings Arrows(int count, float radius);
// Pictures, such as coins, thrown up one after the other. Lowering maxParticles throws exactly that many.
ParticleSettings Fountain(std::string_view picture, int count, float size);

// Puts the systems on the object, the first on the object itself and the others below it. It destroys itself when they
// have all ended.
void BuildOneShot(SceneObject& root, std::vector<ParticleSettings> systems);
// The same for an object below a canvas.
void BuildCanvasOneShot(SceneObject& root, std::vector<ParticleSettings> systems);
ParticleSystem& AddChild(SceneObject& parent, ParticleSettings settings, Vec3 position = Vec3(0.0f));

} // namespace plink::particles
