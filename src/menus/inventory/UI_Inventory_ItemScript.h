#pragma once

#include "engine/scene/SceneObject.h"

namespace plink {

class Image;
class OwnedItems;
class Text;
class UI_Inventory_DescriptionScript;

// The inventory's button for one kind of item: its icon, and how many are placed out of how many are owned. Pressing
// it opens the item's description below the button's row.
class UI_Inventory_ItemScript : public Component {
public:
    // The root must be a child of a row of the list.
    static void Build(SceneObject& root, const OwnedItems& items, const std::string& techName);

    void OnClickInventoryButton();
    void UpdateActiveCount();
    // The button is lit for as long as its description is open.
    void UpdateHighlight();

    const OwnedItems& Items() const { return *m_Items; }
    const std::string& ItemName() const { return m_ItemName; }

private:
    void OnEnable() override;
    void OnDisable() override;

    const OwnedItems* m_Items = nullptr;
    std::string m_ItemName;
    Handle<Image> m_Card;
    Handle<Text> m_CountText;
    Handle<UI_Inventory_DescriptionScript> m_Description;
};

} // namespace plink
