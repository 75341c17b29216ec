#pragma once

#include "engine/scene/Component.h"

namespace plink {

class UI_TextmeshWithUnderlay;
struct TroopDataToModelMapping;

// A troop's button in a building's editor: it shows how many there may be, and lights up once it is pressed.
class UI_BuildingEditorTroopButtonScript : public Component {
public:
    void SetSelected(bool selectValue);
    void SetUnitSelection() { SetSelected(true); }
    void ApplyIconMapping(const TroopDataToModelMapping& mapping);

    void OnStart() override;

    // Both are shown while it is selected.
    Handle<SceneObject> m_SelectedUnitBorder, m_GlintObject;
    Handle<UI_TextmeshWithUnderlay> m_TroopCount;
    bool m_Selected = false;
};

} // namespace plink
