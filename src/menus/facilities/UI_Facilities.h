#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Templates.h"
#include "foundation/Singleton.h"

#include <map>
#include <vector>

namespace plink {

class Image;
class ScrollView;
class UI_BottomSlidingPanel;
class UI_Facilities_ItemBar;
class Widget;
struct FacilityData;

// The facilities tab of the bottom menu: one bar for each facility, of which only those in view are switched on. Even
// while it is hidden, it announces the facilities that the HQ unlocks.
class UI_Facilities : public Singleton<UI_Facilities> {
public:
    // Fills the menu's page.
    static UI_Facilities& Build(UI_BottomSlidingPanel& menu);

    // Builds the bars, once the player has loaded. The island's side of this is FacilitiesManager::ShowSavedFacilities.
    void PopulateFacilities();
    void UpdateUI();
    void ResizeScrollRect();
    // Needs more Rudar than a price, although the exact price buys.
    bool CanAffordNextUpgrade() const;
    // Null when there is no such bar.
    SceneObject* GetFacilityUpgradeButton(int facilityIndex) const;

    // Marks the icon and shows the facility; a second call for the same one takes both back.
    void SetFacility(const FacilityData& facility, Image& icon);
    void ResetFacilitySelection();

private:
    void OnEnable() override;
    void OnStart() override { RegisterPermanentEvents(); }
    void OnDisable() override;
    void OnDestroy() override;

    void RegisterPermanentEvents();
    void CheckIfAnyFacUnlocked();
    void HandlePrestigeEvent() { UpdateUI(); }
    void HandlePrestigeFacilityPanelTap(int index);

    void ResetFacilityList();
    void PopulateInViewList();
    // The edges are measured upward from the top of the content.
    bool CheckIsItemVisible(float itemBottom, float itemTop, float contentOffset) const;
    void TurnOffAllFacilities();
    float BarY(int index) const;

    Handle<UI_BottomSlidingPanel> m_BottomSlidingPanel;
    Handle<ScrollView> m_ScrollRectComp;
    ObjectTemplate m_FacilityItemTemplate;
    // Shown in place of the selected icon's own picture.
    Picture m_SelectedFacIcon;
    // From one bar to the next.
    float m_VerticalOffset = 190.0f;

    // By facility index.
    std::vector<Handle<UI_Facilities_ItemBar>> m_FullFacilityList;
    // The icons of the facilities that are still to be announced, by unlock level.
    std::multimap<int, Picture> m_FacUnlockLevels;
    const FacilityData* m_FacTemplate = nullptr;
    Handle<Image> m_FacIcon;
    float m_LastScrollValue = 1.0f;
    bool m_IsRegistered = false;
};

} // namespace plink
