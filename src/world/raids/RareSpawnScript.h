#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"

namespace plink {

class ParticleSystem;
class PlinkNumber;
class Widget;

// A pirate ship's health. Taps and tower shots wear it down, and a ship that is brought down pays Rudar.
class RareSpawnScript : public Component, public PointerListener {
public:
    static constexpr int kUsualRewardMultiplier = 150;

    // That many times the Rudar of one tap.
    static PlinkNumber Loot(int multiplier);

    // In taps' worth.
    void TakeDamage(float taps);
    // Each tower that the player owned when the ship arrived adds half a tap.
    void OnPointerDown(const PointerEvent&) override { TakeDamage(float(m_CachedTowerDamageBonus) * 0.5f + 1.0f); }

    float m_TapsRequired = 30.0f;
    float m_CurrentTapCount = 0.0f;
    int m_RewardMultiplier = kUsualRewardMultiplier;

    // Without any, a hit counts but does not show.
    std::vector<Handle<ParticleSystem>> m_TapFX;
    int m_PsysEmissionCount = 4;
    Handle<Widget> m_HealthBar;
    ObjectTemplate m_FloatingText;
    // The raid is not won before a death effect with a RareSpawnDeathFXScript has ended.
    ObjectTemplate m_DeathFX, m_EscapeFX;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowHit();
    void Die();
    void HandleRareSpawnEscaped();

    // When it is full.
    std::optional<float> m_HealthBarWidth;
    int m_CachedTowerDamageBonus = 0;
    bool m_IsDead = false;
    bool m_HasEscaped = false;
};

} // namespace plink
