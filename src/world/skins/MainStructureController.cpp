/*
 * Switches the lookout's inhabitants on or off; each one shown gets an effect at its own position,
 * while the sound plays once for the whole group, after the loop.
 */
#include "world/skins/MainStructureController.h"

#include "engine/scene/SceneObject.h"
#include "foundation/templates/TemplateDataManager.h"
#include "presentation/effects/SpawnEffect.h"
#include "presentation/sound/SoundMusicManager.h"

namespace plink {

void MainStructureController::ShowSubObjects(bool value) {
    for (const auto& object : m_SubObjects) {
        object->SetActive(value);
        if (value)
            SpawnEffect(TemplateDataManager::Instance()->m_FXIslandTikoUnlock, object->Position());
    }
    if (value)
        SoundMusicManager::Instance()->PlayUISpawnFacility();
}

} // namespace plink
