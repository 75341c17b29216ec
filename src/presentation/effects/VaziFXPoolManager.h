#pragma once

#include "foundation/Singleton.h"
#include "presentation/effects/EffectPool.h"

namespace plink {

class ParticleSystem;

// The pool of coin bursts that appear under the player's taps.
class VaziFXPoolManager : public Singleton<VaziFXPoolManager> {
public:
    void SpawnFromPool(Vec2 spawnPosition);

    void OnStart() override;

    ObjectTemplate m_VaziFX;
    int m_PoolSize = 10;
    Handle<SceneObject> m_UIFXCanvas;
    int m_FX_CoinsCount = 6;

private:
    EffectPool<ParticleSystem> m_VaziPool;
};

} // namespace plink
