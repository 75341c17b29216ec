/*
 * Marks a troop's button as selected when it is pressed, and shows the troop's maximum quantity on
 * it. A press only selects, so clearing the mark takes a call to SetSelected(false).
 */
#include "menus/buildings/UI_BuildingEditorTroopButtonScript.h"

#include "hud/widgets/UI_Button.h"
#include "world/troops/TroopDataToModelMapping.h"

namespace plink {

void UI_BuildingEditorTroopButtonScript::OnStart() {
    if (auto* button = Owner().Get<Button>())
        button->OnClicked.Add(this, &UI_BuildingEditorTroopButtonScript::SetUnitSelection);
}

void UI_BuildingEditorTroopButtonScript::SetSelected(bool selectValue) {
    // The flag is stored even on an object without a Button; the border and glint are then left
    // alone.
    m_Selected = selectValue;
    if (!Owner().Get<Button>())
        return;
    m_SelectedUnitBorder->SetActive(m_Selected);
    m_GlintObject->SetActive(m_Selected);
}

void UI_BuildingEditorTroopButtonScript::ApplyIconMapping(const TroopDataToModelMapping& mapping) {
    m_TroopCount->SetText(mapping.m_TroopTemplate.m_MaxTroopQuantity);
}

} // namespace plink
