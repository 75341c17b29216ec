/*
 * Passes the economy's requests on to the account, the HUD and the effect templates. Without a HUD
 * or a template manager, messages and effects are dropped.
 */
#include "economy/Neighbours.h"

#include "engine/scene/SceneObject.h"
#include "foundation/templates/TemplateDataManager.h"
#include "hud/PlayerUIManager.h"
#include "presentation/effects/SpawnEffect.h"

namespace plink::economy {

void SaveNow(SaveFileType kind) {
    Account().TriggerLocalSaveNow(kind);
    Account().TriggerCloudSaveNow(kind);
}

// Without a HUD the multiplier is the neutral 1.
int BuyMultiplier() {
    return PlayerUIManager::HasInstance() ? PlayerUIManager::Instance()->m_BuyMultiplier : 1;
}

void ShowMessage(const std::string& text, bool playSound) {
    if (PlayerUIManager::HasInstance())
        PlayerUIManager::Instance()->AddErrorMessage(text, playSound);
}

// The effect is a pointer to a member, so a caller can name a template even while no manager
// exists.
void SpawnEffect(ObjectTemplate TemplateDataManager::*effect, Vec3 position) {
    if (TemplateDataManager::HasInstance())
        plink::SpawnEffect(TemplateDataManager::Instance()->*effect, position);
}

} // namespace plink::economy
