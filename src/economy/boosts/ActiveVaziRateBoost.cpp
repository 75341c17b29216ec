#include "economy/boosts/ActiveVaziRateBoost.h"

#include "economy/Neighbours.h"
#include "economy/boosts/BoostDataContainer.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "presentation/effects/SpecialAbilities.h"
#include "presentation/sound/SoundInterface.h"

namespace plink {

using namespace economy;

namespace {

// Before the end of the run.
constexpr float kStopParticlesSeconds = 6.0f;
constexpr float kOutroSeconds = 1.9f;
// The last systems of the effect go on through its outro.
constexpr std::size_t kLastingParticleSystems = 2;

void StopParticles(const SceneObject& object, std::size_t spared) {
    const std::vector<ParticleSystem*> systems = object.GetAllInChildren<ParticleSystem>();
    for (std::size_t i = 0; i + spared < systems.size(); ++i)
        systems[i]->Stop();
}

} // namespace

void ActiveVaziRateBoost::StartBoost(BoostDataContainer& bDC, bool manualDurationOverride) {
    const int effect = TakeCurrentEffect(bDC);
    if (!manualDurationOverride)
        Preferences().SetBoostedVaziRateVal(ToMultiplier(effect));
    m_ParticlesStopped = false;
    m_OutroStarted = false;
    BeginRun(bDC, manualDurationOverride);
}

void ActiveVaziRateBoost::UpdateRun(BoostDataContainer& bDC, float /*runSeconds*/) {
    const SceneObject* ability = bDC.m_AbilityObject.Get();
    if (!ability)
        return;
    if (bDC.m_StateDurationRemaining < kStopParticlesSeconds && !std::exchange(m_ParticlesStopped, true)) {
        StopParticles(*ability, kLastingParticleSystems);
        if (const auto* effect = ability->Get<SpecialAbility3>(); effect && effect->m_BokehFx)
            StopParticles(*effect->m_BokehFx, 0);
    }
    if (bDC.m_StateDurationRemaining < kOutroSeconds && !std::exchange(m_OutroStarted, true)) {
        // A run that is cut short hides the effect at once, and the trigger would wait for the next run.
        if (auto* animator = ability->GetInChildren<Animator>(); animator && bDC.m_StateDurationRemaining >= 0.0f)
            animator->SetTrigger("Outro");
        SoundInterface::Forward(&SoundMusicManager::FadeOutAbility3);
    }
}

} // namespace plink
