/*
 * Gives each placed position of a building, or its origin when it has no placement settings, a
 * slot with a random wait. The slots keep no time themselves: SpeechBubbleManager passes the
 * advanced time to SetSpawnTime.
 */
#include "presentation/speech/SpeechBubbleSpawner.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "presentation/speech/SpeechBubbleManager.h"
#include "world/buildings/BuildingPlacementSettings.h"

namespace plink {

void SpeechBubbleSpawner::OnStart() {
    const auto* placement = Owner().Get<BuildingPlacementSettings>();
    for (const Vec3& position : placement ? placement->m_ActualPositions : std::vector{Vec3(0.0f)})
        m_Slots.push_back({position, Random::Range(m_MinSpawnTime, m_MaxSpawnTime)});
    if (SpeechBubbleManager::HasInstance())
        SpeechBubbleManager::Instance()->AddSpeechBubbleSpawner(*this);
}

void SpeechBubbleSpawner::OnDestroy() {
    if (SpeechBubbleManager::HasInstance())
        SpeechBubbleManager::Instance()->RemoveSpeechBubbleSpawner(*this);
}

void SpeechBubbleSpawner::SetSpawnTime(float timer, int index) {
    Slot& slot = m_Slots[index];
    slot.waited = timer;
    if (timer < slot.wait)
        return;
    // The member left out falls back to zero, so the overshoot is dropped: a wait of 30 reached at
    // 30.02 restarts from 0 with a new random wait.
    slot = {slot.position, Random::Range(m_MinSpawnTime, m_MaxSpawnTime)};
    SpeechBubbleManager::Instance()->SpawnSpeechBubble(Owner(), slot.position + m_SpeechBubbleOffset);
}

} // namespace plink
