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

void MessageLift::OnFrame() {
    if (!PlayerUIManager::HasInstance() || !UI_Panel::HasInstance() || UI_Panel::Instance()->TopPanel() != &Owner())
        return;
    SceneObject* frame = Owner().Find("Frame");
    if (!frame || !frame->GetWidget())
        return;
    Rect panel = frame->GetWidget()->ScreenRect();
    if (SceneObject* ribbon = frame->Find("Ribbon"); ribbon && ribbon->GetWidget())
        panel.max.y = std::max(panel.max.y, ribbon->GetWidget()->ScreenRect().max.y);
    PlayerUIManager::Instance()->KeepMessagesClearOf(panel);
}

void MessageLift::OnDisable() {
    if (!Scenes::IsTearingDown() && PlayerUIManager::HasInstance())
        PlayerUIManager::Instance()->LiftMessages(false);
}

} // namespace plink
