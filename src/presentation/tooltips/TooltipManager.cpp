/*
 * Links the tooltip events to the one box on the HUD's tooltip canvas. The handlers are attached
 * only while the component is enabled, and both change visibility through ShowBox, which keeps the
 * HUD's m_TooltipOpen flag in step with the box.
 */
#include "presentation/tooltips/TooltipManager.h"

#include "foundation/GlobalEvents.h"
#include "hud/HudScene.h"
#include "hud/PlayerUIManager.h"
#include "presentation/sound/SoundInterface.h"
#include "presentation/tooltips/UI_PlinkTooltip.h"

namespace plink {

void AddTooltips(SceneObject& root) {
    root.AddChild("TooltipManager").Add<TooltipManager>().m_Tooltip =
        UI_PlinkTooltip::Build(*FindHud(root).m_TooltipCanvas);
}

void TooltipManager::OnEnable() {
    GlobalEvents::OnShowTooltip.Add(this, &TooltipManager::HandleTooltipRequest);
    GlobalEvents::OnHideTooltip.Add(this, &TooltipManager::HandleTooltipHide);
}

void TooltipManager::OnDisable() {
    GlobalEvents::OnShowTooltip.RemoveAll(this);
    GlobalEvents::OnHideTooltip.RemoveAll(this);
}

void TooltipManager::HandleTooltipRequest(const std::string& localizedTextID, const Picture& refSprite) {
    // This test has to come before ShowBox makes the box active. A request that arrives while the
    // box is open changes its content without another click sound.
    if (!m_Tooltip->Owner().IsActiveSelf())
        SoundInterface::Forward(&SoundMusicManager::PlayUIClick);
    ShowBox(true);
    m_Tooltip->SetTooltipData(localizedTextID, refSprite);
}

void TooltipManager::HandleTooltipHide() {
    ShowBox(false);
}

void TooltipManager::ShowBox(bool shown) {
    PlayerUIManager::Instance()->m_TooltipOpen = shown;
    m_Tooltip->Owner().SetActive(shown);
}

} // namespace plink
