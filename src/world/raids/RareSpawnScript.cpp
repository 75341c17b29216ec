/*
 * Follows a ship from its arrival to one of two ends, destruction or escape. Enabling it puts it
 * on the manager's list, where the towers look for targets, and disabling it takes it off. Damage
 * adds up in TakeDamage, which calls Die at the limit, while the escape event takes the other way
 * out. The two flags keep a ship from ending twice.
 */
#include "world/raids/RareSpawnScript.h"

#include "economy/income/RudarGenerationManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Widget.h"
#include "foundation/GlobalEvents.h"
#include "player_data/account/UserAccountManager.h"
#include "presentation/effects/SpawnEffect.h"
#include "presentation/sound/SoundInterface.h"
#include "presentation/speech/UI_SpeechBubbleFloatingTextFX.h"
#include "services/analytics/Halyard_AnalyticsInterface.h"
#include "world/raids/RareEventManager.h"

namespace plink {

PlinkNumber RareSpawnScript::Loot(int multiplier) {
    return RudarGenerationManager::Instance()->GetFinalActiveRate() * PlinkNumber(multiplier);
}

void RareSpawnScript::OnEnable() {
    // Measured once, so that a ship enabled again after some hits does not take its shortened bar
    // for a full one.
    if (m_HealthBar && !m_HealthBarWidth)
        m_HealthBarWidth = m_HealthBar->Size().x;
    m_CachedTowerDamageBonus = UserAccountManager::Instance()->m_UserData.GetNumberOfTowersOwned();
    GlobalEvents::OnRareSpawnEscaped.Add(this, &RareSpawnScript::HandleRareSpawnEscaped);
    if (RareEventManager::HasInstance())
        RareEventManager::Instance()->m_PiratesList.emplace_back(this);
}

void RareSpawnScript::OnDisable() {
    GlobalEvents::OnRareSpawnEscaped.Remove(this, &RareSpawnScript::HandleRareSpawnEscaped);
    if (RareEventManager::HasInstance())
        std::erase(RareEventManager::Instance()->m_PiratesList, this);
}

void RareSpawnScript::TakeDamage(float taps) {
    if (m_IsDead || m_HasEscaped)
        return;
    // With 4 towers a tap counts 4 * 0.5 + 1 = 3, so a ship of 30 falls at the tenth.
    m_CurrentTapCount += taps;
    if (!m_TapFX.empty())
        ShowHit();
    if (m_CurrentTapCount >= m_TapsRequired)
        Die();
}

void RareSpawnScript::ShowHit() {
    SoundInterface::Forward(&SoundMusicManager::PlayCannonBlast);
    for (const Handle<ParticleSystem>& effect : m_TapFX)
        effect->Emit(m_PsysEmissionCount);
    // After 12 of 30 taps the bar keeps 0.6 of its width. The clamp stops a last hit that
    // overshoots from making it negative.
    if (m_HealthBar)
        m_HealthBar->SetWidth(Clamp01(1.0f - m_CurrentTapCount / m_TapsRequired) * m_HealthBarWidth.value_or(0.0f));
}

void RareSpawnScript::Die() {
    // Set before the events go out, so that a hit or an escape that comes in during them is
    // ignored.
    m_IsDead = true;
    SoundInterface::Forward(&SoundMusicManager::PlayExplosion);
    RudarGenerationManager::Instance()->GenerateActiveRudar(PlinkNumber(m_RewardMultiplier));
    SpawnEffect(m_DeathFX, Owner().Position());
    Halyard_AnalyticsInterface::RareSpawnedDestroyed();
    GlobalEvents::SendRareSpawnDestroyedEvent();
    if (SceneObject* label = SpawnEffect(m_FloatingText, Owner().Position())) {
        auto& text = *label->Get<UI_SpeechBubbleFloatingTextFX>();
        text.m_DestroyOnAnimEnd = true;
        text.Init(Loot(m_RewardMultiplier).GetBigNumberFormat());
    }
    Owner().Destroy();
}

void RareSpawnScript::HandleRareSpawnEscaped() {
    if (m_IsDead || std::exchange(m_HasEscaped, true))
        return;
    SpawnEffect(m_EscapeFX, Owner().Position());
    Halyard_AnalyticsInterface::RareSpawnedEscaped();
    Owner().Destroy();
}

} // namespace plink
