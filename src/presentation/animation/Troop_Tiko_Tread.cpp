/*
 * Derives the texture offset of the tracks from the time since the start and the "Walking" value
 * that the animator holds. Outside the state "Walk" the rate, and so the offset, is zero.
 */
#include "presentation/animation/Troop_Tiko_Tread.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace plink {

namespace {

constexpr double kScrollFactor = -0.2;
constexpr double kScrollPeriod = 10.0;

} // namespace

void Troop_Tiko_Tread::OnStart() {
    animator = Owner().Get<Animator>();
}

void Troop_Tiko_Tread::OnAfterAnimation() {
    if (!animator || !rend)
        return;
    const double scrollRate = animator->IsInState("Walk") ? animator->GetFloat("Walking") : 0.0;
    const double scrolled = Time::SinceStart() * scrollRate * kScrollFactor;
    // The remainder keeps the offset small enough for a float to stay precise after a long run:
    // -23.5 becomes -3.5.
    rend->m_Material.textureOffset = Vec2(std::fmod(scrolled * scrollMultiplierU, kScrollPeriod),
                                          std::fmod(scrolled * scrollMultiplierV, kScrollPeriod));
}

} // namespace plink
