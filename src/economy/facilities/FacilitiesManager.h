#pragma once

#include "foundation/Singleton.h"

#include <vector>

namespace plink {

class UI_Facilities_ItemBar;
class UserData;
struct FacilityData;

// Shows the built facilities on the island, gives them their passive generators and carries out their purchases.
// A facility earns for as long as its object is shown: to take one out of view, hide the model below it instead.
class FacilitiesManager : public Singleton<FacilitiesManager> {
public:
    static constexpr float kFirstBuildDelaySeconds = 0.7f;

    // Shows every facility that the player has built and the placeholder of every other, then raises
    // OnFacilitiesLoaded. Runs by itself when the player data is loaded.
    void ShowSavedFacilities(UserData& data);
    void DeactivateAllFacilitiesVisuals();
    void ActivateAllConstructionMeshes();
    void ActivateFacility(int index, int skin, int level, bool playFX);
    void DeactivateFacility(int index);
    // Makes a shown facility earn at its saved level.
    void UpdateFacility(int index, int skin, int level, bool playFX);
    bool IsFacilityActive(int index, int skin) const;
    int GetActiveFacilityCount() const;

    // Buys as many levels as the buy multiplier says, and refreshes the bar if there is one.
    void UpgradeFacility(Handle<UI_Facilities_ItemBar> itemBar, const FacilityData& facilityData, int facilityIndex,
                         int currentLevel);
    // The same once the camera has had time to arrive; it then clears the bar's m_Upgrading.
    void DelayedUpdateFacility(Handle<UI_Facilities_ItemBar> itemBar, const FacilityData& facilityData,
                               int facilityIndex, int currentLevel);

    // A development aid: each call shows one more facility.
    void TestActivateNextFacility();

    // Both by facility index. A facility need not have a placeholder.
    std::vector<Handle<SceneObject>> m_OriginalFacilities;
    std::vector<Handle<SceneObject>> m_ConstructionMeshes;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleFacilityUpgraded(int index, int skin, int level);
    Routine DelayedUpdateFacilityRoutine(Handle<UI_Facilities_ItemBar> itemBar, const FacilityData* facilityData,
                                         int facilityIndex, int currentLevel);
    SceneObject* FindFacility(int index) const;
    void ShowPlaceholder(int index, bool shown);

    int m_ActivationIndex = 0;
};

} // namespace plink
