/*
 * Shows or hides the port, and on showing fires the trigger that AddPort wired to the growing
 * animation.
 */
#include "world/skins/PortController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "foundation/templates/TemplateDataManager.h"
#include "presentation/effects/SpawnEffect.h"
#include "presentation/sound/SoundMusicManager.h"

namespace plink {

namespace {

// Added along the world's axes, so turning the port does not turn this offset with it.
constexpr Vec3 kEffectOffset{-1.15f, -0.25f, 0.686f};

} // namespace

void PortController::ShowPort(bool value) {
    Owner().SetActive(value);
    if (!value)
        return;
    SoundMusicManager::Instance()->PlayUISpawnFacility();
    Owner().Get<Animator>()->SetTrigger("Spawn");
    SpawnEffect(TemplateDataManager::Instance()->m_FXFacilitySpawn, Owner().Position() + kEffectOffset,
                Owner().Rotation());
}

} // namespace plink
