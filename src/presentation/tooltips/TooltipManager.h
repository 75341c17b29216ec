#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plink {

class Picture;
class UI_PlinkTooltip;

// Shows and hides the HUD's one tooltip box as OnShowTooltip and OnHideTooltip ask.
class TooltipManager : public Component {
public:
    Handle<UI_PlinkTooltip> m_Tooltip;

private:
    void OnEnable() override;
    void OnDisable() override;

    void HandleTooltipRequest(const std::string& localizedTextID, const Picture& refSprite);
    void HandleTooltipHide();
    void ShowBox(bool shown);
};

// The manager and its box. After AddHud.
void AddTooltips(SceneObject& root);

} // namespace plink
