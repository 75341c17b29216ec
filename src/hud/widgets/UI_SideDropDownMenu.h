#pragma once

#include "engine/scene/SceneObject.h"

namespace plink {

// Slides a tool bar in and out at the side of the screen.
class UI_SideDropDownMenu : public Component {
public:
    void OnClickPanelArrow();
    // The bar gives way to edit mode, and returns when a building is confirmed.
    void OnClickEditMode() { m_ToolsBar->SetActive(false); }
    void OnConfirmBuildingComplete();

    // Its Animator has the states "UI_ToolBar_Enter" and "UI_ToolBar_Exit".
    Handle<SceneObject> m_ToolsBar;
    bool m_IsPanelOpen = false;

private:
    void OnEnable() override { m_IsPanelOpen = false; }
};

} // namespace plink
