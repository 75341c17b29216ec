/*
 * Shows how many of one kind are placed and owned, and opens the description of that kind. The
 * count is read again on enabling, when everything is kept, and whenever the description refreshes
 * itself. A press creates a description right after the button's row in the list, and the handle
 * to it decides whether the button is lit.
 */
#include "menus/inventory/UI_Inventory_ItemScript.h"

#include "engine/scene/Templates.h"
#include "engine/ui/kit/Kit.h"
#include "foundation/text/Strings.h"
#include "menus/inventory/OwnedItems.h"
#include "menus/inventory/UI_Inventory.h"
#include "menus/inventory/UI_Inventory_DescriptionScript.h"
#include "presentation/sound/SoundInterface.h"

namespace plink {

void UI_Inventory_ItemScript::OnEnable() {
    UI_Inventory::OnAllKept().Add(this, &UI_Inventory_ItemScript::UpdateActiveCount);
    UpdateActiveCount();
}

void UI_Inventory_ItemScript::OnDisable() {
    UI_Inventory::OnAllKept().Remove(this, &UI_Inventory_ItemScript::UpdateActiveCount);
}

void UI_Inventory_ItemScript::UpdateActiveCount() {
    const OwnedItems::Counts counts = m_Items->CountsOf(m_ItemName);
    m_CountText->SetText(Strings::Format("{0} / {1}", counts.active, counts.total));
}

void UI_Inventory_ItemScript::UpdateHighlight() {
    // The row calls this from its own OnDestroy, when the handle may still point to it. The second
    // test makes such a row count as closed.
    const bool open = m_Description && !m_Description->IsDestroyRequested();
    m_Card->SetPicture(kit::PictureOf(open ? kit::Surface::Highlight : kit::Surface::Card));
}

void UI_Inventory_ItemScript::OnClickInventoryButton() {
    SoundInterface::Forward(&SoundMusicManager::PlayUISelect);
    const SceneObject& row = *Owner().Parent();
    SceneObject& description = Instantiate(
        "Description", [this](SceneObject& root) { UI_Inventory_DescriptionScript::Build(root, *this); }, row.Parent());
    // A button in the row at index 2 gets its description at index 3, which pushes later rows
    // down.
    description.SetSiblingIndex(row.SiblingIndex() + 1);
    // Must be set before the highlight is worked out. If the same button is pressed twice, the
    // handle already names the new row when the old one ends, so the button stays lit.
    m_Description = description.Get<UI_Inventory_DescriptionScript>();
    UpdateHighlight();
}

} // namespace plink
