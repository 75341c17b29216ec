#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace plink {

class Image;
class ScrollView;
class Slider;
class UI_TextmeshWithUnderlay;
class Widget;

// The player's statistics: the town, its rates and totals, its facilities, and an icon for every kind of building and
// troop that the player owns. It reads them once, when it opens.
class UI_PlayerStats : public Component {
public:
    static void Build(SceneObject& root);

    void Initialise();
    // The people with strictly the most buildings on the island gives the town its type.
    void CalculateTownType();
    // "8H 0M"
    static std::string ConvertToTimeFormat(int miliSeconds);
    void PopulateBuildingsUnlocked();
    void PopulateTroopsUnlocked();
    // Fits the list to the icons, and shows its top.
    void ResizeContentRect();

private:
    using Label = Handle<UI_TextmeshWithUnderlay>;

    // UI_PlayerStatsView.cpp
    void BuildTown(Widget& body);
    void BuildFigures(Widget& list);
    void BuildCollections(Widget& list);

    void ShowAchievements();
    void ShowFigures();
    void ShowFacilities();

    Label m_PlayerName, m_TownType, m_HQLevel, m_AchievementsCompletedNumber;
    Label m_RudarPerTap, m_RudarPerSecond, m_CurrentVaziAmount, m_CurrentGemAmount;
    Label m_TotalBuildingCollected, m_TotalTroopsCollected, m_TotalFacilitiesUnlocked;
    Label m_OfflineVaziStorageTimeLimit, m_LifetimeSparkEarned, m_LifetimeSparkVaziBoost;
    Label m_BuildingsCollectedTitle, m_TroopsCollectedTitle;
    Handle<Slider> m_AchievementCompleteSlider;
    // Both by facility index.
    std::vector<Handle<Image>> m_FacilityList;
    std::vector<Handle<SceneObject>> m_FacilityLockedImage;
    Handle<SceneObject> m_BuildingParent, m_TroopParent;
    Handle<ScrollView> m_ScrollRect;
};

} // namespace plink
