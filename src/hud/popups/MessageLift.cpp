/*
 * Asks PlayerUIManager to lift the messages when enabled and to lower them when disabled, unless
 * the scenes are being torn down.
 */
#include "hud/popups/MessageLift.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Widget.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/UI_Panel.h"

namespace plink {

void MessageLift::OnEnable() {
    if (PlayerUIManager::HasInstance())
        PlayerUIManager::Instance()->LiftMessages(true);
}

void MessageLift::OnDisable() {
    if (!Scenes::IsTearingDown() && PlayerUIManager::HasInstance())
        PlayerUIManager::Instance()->LiftMessages(false);
}

} // namespace plink
