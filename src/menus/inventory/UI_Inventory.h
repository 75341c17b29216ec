#pragma once

#include "engine/core/Local.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace plink {

class OwnedItems;
class ScrollView;
class Text;
class UI_Button;

// The screen that lists everything the player owns, on the island or stored: troops on one tab, buildings on the
// other, a button for each kind. It closes when a building edit starts.
class UI_Inventory : public Component {
public:
    enum Tab : int { kTroopsTab, kBuildingsTab, kTabCount };

    static void Build(SceneObject& root);

    // Fills a screen that has just been opened.
    void Initialise();
    void OnClickTab(int index);
    // Asks before KeepAll.
    void KeepAllConfirmation();
    // Takes everything of the selected tab off the island.
    void KeepAll();

    // A troop has come onto the island or left it.
    static Event<>& OnTroopAmountChanged() { return Local<Events>().troopAmountChanged; }
    static void SendTroopAmountChangedEvent() { OnTroopAmountChanged().Raise(); }
    static Event<>& OnAllKept() { return Local<Events>().allKept; }
    static void SendAllKept() { OnAllKept().Raise(); }

private:
    struct Events {
        Event<> troopAmountChanged;
        Event<> allKept;
    };
    struct Page {
        const OwnedItems* items = nullptr;
        Handle<UI_Button> tabButton;
        Handle<Text> countText;
        Handle<ScrollView> list;
    };

    void OnEnable() override;
    void OnDisable() override;

    void HandleModifyBuildings();
    void ShowSelectedTab(int index);
    void UpdateTroopAmountText();

    // UI_InventoryView.cpp
    static void PopulateButtons(const Page& page);

    std::array<Page, kTabCount> m_Pages;
    int m_SelectedTabIndex = kTroopsTab;
};

} // namespace plink
