/*
 * Drives the open description of one kind of item. Its buttons pass the order on to the item's
 * OwnedItems, and afterwards ResetUIState reads the counts again for this row and for the button
 * it belongs to. The same refresh follows when everything is kept or a troop event arrives. When
 * the row goes, it has its button work out the highlight anew.
 */
#include "menus/inventory/UI_Inventory_DescriptionScript.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/GlobalEvents.h"
#include "hud/widgets/UI_Button.h"
#include "menus/inventory/OwnedItems.h"
#include "menus/inventory/UI_Inventory.h"
#include "menus/inventory/UI_Inventory_ItemScript.h"
#include "presentation/sound/SoundInterface.h"

namespace plink {

void UI_Inventory_DescriptionScript::OnEnable() {
    RegisterInstance();
    UI_Inventory::OnAllKept().Add(this, &UI_Inventory_DescriptionScript::ResetUIState);
    // A kept troop makes room below the cap only once it is gone.
    GlobalEvents::OnTroopDataEvent.Add(this, &UI_Inventory_DescriptionScript::ResetUIState);
    ResetUIState();
}

void UI_Inventory_DescriptionScript::OnDisable() {
    UI_Inventory::OnAllKept().Remove(this, &UI_Inventory_DescriptionScript::ResetUIState);
    GlobalEvents::OnTroopDataEvent.Remove(this, &UI_Inventory_DescriptionScript::ResetUIState);
}

// In its first frame, when the row that it replaces has left the list.
void UI_Inventory_DescriptionScript::OnStart() {
    ScrollView& list = *Owner().GetInParents<ScrollView>();
    // The description is revealed last, so its position has the final say if the list cannot show
    // both.
    list.Reveal(*m_ItemScript->Owner().GetWidget());
    list.Reveal(*Owner().GetWidget());
}

void UI_Inventory_DescriptionScript::OnDestroy() {
    // The button may be gone before the row, as when the whole screen closes.
    if (m_ItemScript)
        m_ItemScript->UpdateHighlight();
}

void UI_Inventory_DescriptionScript::PlaceItem() {
    m_ItemScript->Items().PlaceItem(m_ItemScript->ItemName());
    ResetUIState();
}

void UI_Inventory_DescriptionScript::KeepItem() {
    SoundInterface::Forward(&SoundMusicManager::PlayUIBack);
    m_ItemScript->Items().KeepItem(m_ItemScript->ItemName());
    ResetUIState();
}

void UI_Inventory_DescriptionScript::ResetUIState() {
    const OwnedItems& items = m_ItemScript->Items();
    const OwnedItems::Counts counts = items.CountsOf(m_ItemScript->ItemName());
    m_ActiveCountText->SetText(std::to_string(counts.active));
    m_StoredCountText->SetText(std::to_string(counts.Stored()));
    m_TotalCountText->SetText(std::to_string(counts.total));
    // With 2 of 5 placed, 3 are stored and both buttons work. At the cap, placing is switched off
    // but keeping still works, which is the way to make room.
    m_PlaceButton->SetInteractable(counts.Stored() > 0 && !items.IsAtCap());
    m_KeepButton->SetInteractable(counts.active > 0);
    m_ItemScript->UpdateActiveCount();
}

} // namespace plink
