#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace plink {

class UI_Button;
class UI_TextmeshWithUnderlay;

// The confirm, rotate and remove buttons of edit mode. They only raise events; BuildingDataManager acts on them.
class UI_BuildingEdit : public Component {
public:
    void HandleBuildingConfirmed();
    void HandleBuildingRotate();
    void HandleBuildingRemoved();
    // Confirm needs a building that fits, and remove one that has been paid for.
    void UpdateButtonsInteractability();

    Handle<UI_Button> m_ConfirmButton, m_RotateButton, m_RemoveButton;
    Handle<UI_TextmeshWithUnderlay> m_ConfirmButtonText, m_RotateButtonText, m_RemoveButtonText;
    // The label of a button that can be pressed; the others' are black.
    Color originalTextColor = Color::Hex(0x473925);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void Offer(UI_Button& button, bool offered) const;
};

// Puts the buttons in the HUD's place for them. After AddHud.
void AddBuildingEditControls(SceneObject& root);

} // namespace plink
