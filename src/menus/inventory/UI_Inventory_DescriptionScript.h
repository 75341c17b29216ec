#pragma once

#include "foundation/Singleton.h"

namespace plink {

class Text;
class UI_Button;
class UI_Inventory_ItemScript;

// The row that opens below an item button of the inventory: the item's picture, words and counts, and the buttons that
// place one on the island and keep one. A new row replaces the one before it.
class UI_Inventory_DescriptionScript : public Singleton<UI_Inventory_DescriptionScript> {
public:
    static void Build(SceneObject& root, UI_Inventory_ItemScript& itemScript);

    void PlaceItem();
    void KeepItem();

private:
    void Initialise() override { ReplacePrevious(); }
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Reads the counts anew, for this row and for its item button.
    void ResetUIState();

    Handle<UI_Inventory_ItemScript> m_ItemScript;
    Handle<Text> m_ActiveCountText, m_StoredCountText, m_TotalCountText;
    Handle<UI_Button> m_PlaceButton, m_KeepButton;
};

} // namespace plink
