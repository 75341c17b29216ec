#pragma once

#include "engine/core/Local.h"
#include "engine/scene/Component.h"
#include "menus/filter/ListFilter.h"

#include <string_view>

namespace plink {

class UI_BottomSlidingPanel;
class UI_Buildings;
class UI_Troops;
class Widget;

// The panel that slides over the buildings and troops tabs and narrows their lists. Each tab has a filter of its own,
// which comes back with it and lasts as long as the scene. During the tutorial both lists hold its items only.
class UI_FilterPanel : public Component {
public:
    // Builds it in the menu's place for it.
    static UI_FilterPanel& Build(UI_BottomSlidingPanel& menu, UI_Buildings& buildings, UI_Troops& troops);

    void ShowFilterPanel() { m_IsVisible = true; }
    void HideFilterPanel() { m_IsVisible = false; }
    bool GetFilterPanelState() const { return m_IsVisible; }
    // Offers the types of "troop" or of "building"; "seasonal" offers both.
    void SetFilters(std::string_view currentTab);

    // Remembers the current filter as that of the selected tab.
    void SaveFilterStates();
    // For a tab that has just been shown: takes up its filter, and fills its list again if that is out of date.
    void ResetFilters();
    // Selects the value, or clears its group if it was selected. The open list follows at once.
    void ToggleFilter(const ListFilter::Value& value);
    // Clears the race and both types.
    void ClearFilters();
    // Fills the open list by the current filter, from its top.
    void OnConfirmClicked();

    // What the list holds may have changed: it is filled again when its tab is next shown.
    static void RefreshBuildings() { Local<StaleLists>().m_RefreshBuilding = true; }
    static void RefreshTroops() { Local<StaleLists>().m_RefreshTroops = true; }
    static void RefreshFilteredResults();
    // For the number of the last completed tutorial stage.
    void RefreshFilteredResults(int tutorialStage);

    // The current filter has changed; its buttons show it.
    Event<const ListFilter&> OnFilterChanged;

private:
    struct StaleLists {
        bool m_RefreshBuilding = false;
        bool m_RefreshTroops = false;
    };

    void OnCreate() override;
    void OnFrame() override { HideIfClickedOutside(); }
    void OnAnimate() override;
    void OnDestroy() override;

    void HideIfClickedOutside();
    void SetCurrent(const ListFilter& filter);
    void RestoreBuildingFilter();
    void RestoreTroopFilter();

    Handle<UI_BottomSlidingPanel> m_SlidingPanel;
    Handle<UI_Buildings> m_BuildingUI;
    Handle<UI_Troops> m_TroopUI;
    // What slides.
    Handle<Widget> m_Sheet;
    Handle<SceneObject> m_TroopTypeFilter, m_BuildingTypeFilter;

    ListFilter m_Current{.availability = AvailabilityType::UNLOCKED};
    ListFilter m_BuildingSave = m_Current;
    ListFilter m_TroopSave = m_Current;
    // The level at which the buildings tab was last shown.
    int m_ListedHQLevel = 0;
    bool m_IsVisible = false;
    // How far the sheet has slid in, from 0 to 1.
    float m_Openness = 0.0f;
};

} // namespace plink
