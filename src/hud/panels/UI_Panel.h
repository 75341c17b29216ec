#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/Singleton.h"
#include "hud/panels/PanelEnum.h"

namespace plink {

// Opens screens and popups, and keeps the stack of those that are open.
class UI_Panel : public Singleton<UI_Panel> {
public:
    // Null when the screen could not be made.
    template <class T>
    T* CreatePanel(PanelEnum ePanel, SceneObject& parent, PanelOperationEnum op) {
        SceneObject* panel = CreatePanelObject(ePanel, parent, op);
        return panel ? panel->Get<T>() : nullptr;
    }
    // Closes every open panel.
    void DestroyAllPanel();
    bool IsPopUpShowing() const;

private:
    SceneObject* CreatePanelObject(PanelEnum ePanel, SceneObject& parent, PanelOperationEnum op);
};

} // namespace plink
