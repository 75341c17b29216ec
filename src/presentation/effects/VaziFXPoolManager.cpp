/*
 * Fills a pool of bursts below the effects canvas, then moves one to each given point and has it
 * emit m_FX_CoinsCount particles; if Take yields none, that tap shows nothing.
 */
#include "presentation/effects/VaziFXPoolManager.h"

#include "engine/render/ParticleSystem.h"

namespace plink {

void VaziFXPoolManager::OnStart() {
    m_VaziPool.Fill(m_VaziFX, *m_UIFXCanvas, m_PoolSize);
}

void VaziFXPoolManager::SpawnFromPool(Vec2 spawnPosition) {
    if (ParticleSystem* burst = m_VaziPool.Take()) {
        burst->Owner().SetPosition({spawnPosition, 0.0f});
        burst->Emit(m_FX_CoinsCount);
    }
}

} // namespace plink
