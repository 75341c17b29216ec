/*
 * Polls the particle system on every frame. Without one it neither reports an end nor removes the
 * object.
 */
#include "world/raids/RareSpawnDeathFXScript.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"

namespace plink {

void RareSpawnDeathFXScript::OnFrame() {
    if (!m_ParticleSystem || m_ParticleSystem->IsAlive())
        return;
    GlobalEvents::SendRareSpawnDestroyedFXCompletedEvent();
    Owner().Destroy();
}

} // namespace plink
