#pragma once

#include "engine/scene/Component.h"

namespace plink {

class BuyButton;
class Image;
class PlinkNumber;
class UI_Facilities;
class UI_TextmeshWithUnderlay;
struct FacilityData;

// One facility's bar in the facilities tab: its level and income, and the button that builds or upgrades it.
class UI_Facilities_ItemBar : public Component {
public:
    static void Build(SceneObject& root, UI_Facilities& tab);
    // Sends the camera to the facility's view.
    static void ZoomTo(const FacilityData& facility);

    void SetupData(const FacilityData& facility, int facilityIndex);
    void UpdateUI();
    // Colours the button; the first bar also leads the tutorial's pointer through the facility quest.
    void EvaluateActivateButton();
    // Buys the buy multiplier's levels. A first purchase waits for the camera to arrive.
    void UpgradeFac();
    void ShowPrestigeSkillInfo();

    // A tap on the bar looks at the facility; holding its icon does so until it is let go.
    void OnClickItemBar();
    void OnIconClicked();
    void OnIconReleased();

    PlinkNumber GetCurrentUpgradeCost() const;
    // The facility's index.
    int GetSavedData() const { return m_SaveDataIndex; }
    // Not built, and the HQ is too low for it. A facility that was built stays open after a prestige.
    bool IsLocked() const;
    bool IsPrestigePanelOpen() const { return m_IsPrestigeOpen; }

    const FacilityData* m_Template = nullptr;
    Handle<BuyButton> m_LevelUpButton;
    // A first purchase waits to be applied.
    bool m_Upgrading = false;

private:
    int Level() const;
    bool HasPrestigeEntry() const;

    Handle<UI_TextmeshWithUnderlay> m_NameText, m_LevelText, m_PKGRateText, m_PKGIncreaseText, m_PrestigeLevelText;
    Handle<Image> m_FacilityIcon;
    Handle<SceneObject> m_PrestigeEntry;

    int m_SaveDataIndex = 0;
    bool m_IsPrestigeOpen = false;
};

} // namespace plink
