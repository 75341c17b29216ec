/*
 * Supplies what walking and flying troops share: a speed that rises with the player's tapping,
 * random rests, and access to the model's animator.
 */
#include "world/troops/PeaceWander.h"

#include "economy/income/TappingManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace plink {

float PeaceWander::SpeedFactor() const {
    if (!TappingManager::HasInstance())
        return 1.0f;
    const TappingManager& tapping = *TappingManager::Instance();
    // With the meter half full and an increase of 2, this gives 0.5 * 2 + 1, so the troop moves at
    // twice its speed.
    return tapping.GetTapMeter() / tapping.m_MaxTapMeter * m_MaxSpeedIncrease + 1.0f;
}

float PeaceWander::DrawIdleDuration() const {
    return Random::Range(m_MinIdleDuration, m_MaxIdleDuration);
}

void PeaceWander::Animate(std::string_view parameter, float value) {
    // Looked up on first use and again on each call until one is found, so a model may be added
    // later.
    if (!m_Animator)
        m_Animator = Owner().GetInChildren<Animator>();
    if (m_Animator)
        m_Animator->SetFloat(parameter, value);
}

} // namespace plink
