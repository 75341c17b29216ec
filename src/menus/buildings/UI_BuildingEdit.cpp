/*
 * Turns presses of the three edit mode buttons into global events, and offers each button
 * according to the state of the selected building. The buttons are refreshed when a building is
 * moved or selected, and after a confirm or a remove. OnEnable and OnDisable work as a pair:
 * whatever the first subscribes, the second has to take off.
 */
#include "menus/buildings/UI_BuildingEdit.h"

#include "foundation/GlobalEvents.h"
#include "foundation/text/Global_Localisation.h"
#include "hud/widgets/UI_Button.h"
#include "presentation/sound/SoundInterface.h"
#include "world/buildings/BuildingDataManager.h"
#include "world/buildings/Building_DataScript.h"
#include "world/buildings/UnconfirmedBuildingComponent.h"

namespace plink {

void UI_BuildingEdit::OnEnable() {
    UpdateButtonsInteractability();
    // These are added at each enabling, and a listener that is added twice runs twice. Without the
    // removal in OnDisable, one press after a second enabling would raise its events twice.
    m_ConfirmButton->OnClick({this, &UI_BuildingEdit::HandleBuildingConfirmed});
    m_RotateButton->OnClick({this, &UI_BuildingEdit::HandleBuildingRotate});
    m_RemoveButton->OnClick({this, &UI_BuildingEdit::HandleBuildingRemoved});
    GlobalEvents::OnBuildingMoved.Add(this, &UI_BuildingEdit::UpdateButtonsInteractability);
    GlobalEvents::OnSelectBuilding.Add(this, &UI_BuildingEdit::UpdateButtonsInteractability);
}

void UI_BuildingEdit::OnStart() {
    UpdateButtonsInteractability();
    m_ConfirmButtonText->SetText(Global_Localisation::GetText("BUILD_PLACEMENT_BUTTON_CONFIRM"));
    m_RotateButtonText->SetText(Global_Localisation::GetText("BUILD_PLACEMENT_BUTTON_ROTATE"));
    m_RemoveButtonText->SetText(Global_Localisation::GetText("BUILD_PLACEMENT_BUTTON_REMOVE"));
}

void UI_BuildingEdit::OnDisable() {
    // Removes by owner, so a further handler of this object on these buttons needs no change here.
    // A button that is gone is skipped.
    for (const auto& button : {m_ConfirmButton, m_RotateButton, m_RemoveButton})
        if (button)
            button->OnClicked.RemoveAll(this);
    GlobalEvents::OnBuildingMoved.RemoveAll(this);
    GlobalEvents::OnSelectBuilding.RemoveAll(this);
}

void UI_BuildingEdit::HandleBuildingConfirmed() {
    SoundInterface::Forward(&SoundMusicManager::PlayUIClick);
    // The order is fixed: listeners for the stage before the confirm run first, and those for its
    // completion last. The buttons are refreshed after all three, so that they show the state the
    // listeners leave behind.
    GlobalEvents::SendPreConfirmBuildingEvent();
    GlobalEvents::SendConfirmBuildingEvent();
    GlobalEvents::SendConfirmBuildingCompleteEvent();
    UpdateButtonsInteractability();
}

void UI_BuildingEdit::HandleBuildingRotate() {
    SoundInterface::Forward(&SoundMusicManager::PlayUISelect);
    GlobalEvents::SendRotateBuildingEvent();
}

void UI_BuildingEdit::HandleBuildingRemoved() {
    SoundInterface::Forward(&SoundMusicManager::PlayUIBack);
    GlobalEvents::SendRemoveBuildingEvent();
    UpdateButtonsInteractability();
}

void UI_BuildingEdit::UpdateButtonsInteractability() {
    // Without a manager or a selection this is null, and all three buttons are turned off.
    const SceneObject* building =
        BuildingDataManager::HasInstance() ? BuildingDataManager::Instance()->GetSelectedInstanceBuilding() : nullptr;
    // The null test has to come first, as the building's data is read through the pointer. A
    // selected building that does not fit can still be rotated, but not confirmed.
    Offer(*m_ConfirmButton, building && building->Get<Building_DataScript>()->IsBuildingProperlyPlaced());
    Offer(*m_RotateButton, building != nullptr);
    // A building that still carries the unconfirmed component cannot be removed with this button.
    Offer(*m_RemoveButton, building && !UnconfirmedBuildingComponent::On(*building));
}

void UI_BuildingEdit::Offer(UI_Button& button, bool offered) const {
    button.SetInteractable(offered);
    // Sets the label's own colour; the button's state tint is multiplied with it.
    button.SetTextColor(offered ? originalTextColor : kBlack);
}

} // namespace plink
