/*
 * Builds the card with the remove, rotate and confirm buttons inside the HUD's edit mode group,
 * and hands the buttons and their labels to a UI_BuildingEdit on the card. The HUD is looked up
 * from the root and used at once, which is why it has to exist first.
 */
#include "menus/buildings/UI_BuildingEdit.h"

#include "engine/ui/kit/Kit.h"
#include "hud/HudScene.h"
#include "hud/PlayerUIManager.h"
#include "hud/widgets/UI_Button.h"

namespace plink {

using namespace kit;

namespace {

constexpr Vec2 kCardSize{880.0f, 240.0f};
constexpr float kButtonWidth = 240.0f;
constexpr float kButtonPitch = 272.0f;
constexpr float kLabelHeight = 56.0f;

// An icon on the button, and its label on the paper below it.
UI_Button& AddEditButton(Image& card, std::string name, int column, ButtonColor color, std::string_view icon) {
    // Columns count from the card's centre: -1, 0 and 1 give offsets of -272, 0 and 272, with gaps
    // of 272 - 240 = 32 between buttons. The outer edges are 272 + 120 = 392 from the centre,
    // within the card's half width of 440.
    const Placement place = At::Center(kButtonWidth, kButtonHeight).Moved(float(column) * kButtonPitch, kWideGap);
    auto& button = AddIconButton<UI_Button>({card, std::move(name), place}, color, icon);
    Text& label = AddLabel({button, "Label", At::Bottom(kLabelHeight).Moved(0.0f, -kLabelHeight)}, kBody);
    label.SetTakesTouches(true);
    // The label is made after the button, so the parts are set again to include it. This call also
    // creates the text widget in button.text.
    button.SetParts(button.Backing(), button.Icon(), &label);
    return button;
}

} // namespace

void AddBuildingEditControls(SceneObject& root) {
    Image& card = AddCard({*FindHud(root).m_EditModeButtonGroup, "BuildingEdit", At::Center(kCardSize.x, kCardSize.y)},
                          Surface::Framed);
    AddPopIn(card.Owner());
    auto& edit = card.Owner().Add<UI_BuildingEdit>();
    edit.m_RemoveButton = AddEditButton(card, "RemoveBuilding", -1, ButtonColor::Red, "UI/UIAssets/HUD/Store");
    edit.m_RotateButton = AddEditButton(card, "RotateBuilding", 0, ButtonColor::Blue, "UI/UIAssets/HUD/Rotate");
    edit.m_ConfirmButton = AddEditButton(card, "ConfirmBuilding", 1, ButtonColor::Green, "UI/UIAssets/HUD/Confirm");
    // Valid only after AddEditButton has run, since its SetParts call fills text.
    edit.m_RemoveButtonText = edit.m_RemoveButton->text;
    edit.m_RotateButtonText = edit.m_RotateButton->text;
    edit.m_ConfirmButtonText = edit.m_ConfirmButton->text;
}

} // namespace plink
