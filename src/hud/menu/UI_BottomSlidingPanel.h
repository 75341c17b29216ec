#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/Singleton.h"
#include "foundation/numbers/PlinkNumber.h"

#include <array>

namespace plink {

class Image;
class PlayerUIManager;
class UI_Button;
class UI_TextmeshWithUnderlay;
class Widget;

// The frame of the menu that slides up over the island: whether it is open, which of its six tabs is selected, and the
// header above the tab. What the tabs hold belongs to the menus. Its own object stands at the middle of the screen's
// bottom edge and stays on while the frame is hidden with the main canvas.
//
// Entering and leaving edit or picture mode each toggle it, out of sight.
class UI_BottomSlidingPanel : public Singleton<UI_BottomSlidingPanel> {
public:
    // The frame's top holds the arrow, and shows while it is closed.
    static constexpr float kClosedHeight = 100.0f;

    enum Tab : int { kHQTab, kFacilitiesTab, kBuildingsTab, kTroopsTab, kGemShopTab, kPrestigeShopTab, kTabCount };

    // Opens or closes the frame. Closing goes back to the first tab.
    void OnClickPanelArrow();
    void OnClickCategoryBarButton(int index);
    void ForceSelectedIndex(int selectedIndex) { OnClickCategoryBarButton(selectedIndex); }
    // The next toggle opens, even if it is open, on the tab that the player last changed to.
    void UpdateUseLastSelectedIndex(bool indexBool) { m_UseLastSelectedIndex = indexBool; }
    // The next toggle jumps instead of sliding.
    void UpdateDisablePanelAnimation(bool animBool) { m_DisablePanelAnimation = animBool; }
    // Changes the flag alone.
    void ForcePanelBool(bool activeBool) { m_IsPanelOpen = activeBool; }

    void ShowSelectedTab(int tabIndex);
    void ResetCategoryStates(int index);
    void TurnOffAllTabs();
    void TurnOffBottomUI();
    // Refreshes the bought counters and the doubling that they have earned.
    void SetCountText();

    // The header's buttons.
    void ChangeDenomination();
    void ToggleFilterPanel();
    void OnTutorialButtonPressed();

    // Sizes the frame for the screen, above a strip of that height.
    void FitToScreen(float bottomInset);

    bool m_IsPanelOpen = false;
    int m_SelectedIndex = kHQTab;

    // --- Set in the scene

    // The tabs' pages: empty widgets on paper for the menus to fill, 1016 wide and from 450 to 770 high with the
    // screen's shape. Each is shown while its tab is selected. m_SeasonalTab is the gem shop, m_ShopTab the prestige
    // shop.
    Handle<SceneObject> m_HQTab, m_FacilitiesTab, m_BuildingTab, m_TroopsTab, m_SeasonalTab, m_ShopTab;
    // An empty widget over the pages, as large as they are, for the filter panel.
    Handle<SceneObject> m_FilterPlace;

    Handle<PlayerUIManager> m_Hud;
    // What slides, and the part of it that is below the screen's edge while it is closed.
    Handle<Widget> m_Frame, m_Contents;
    Handle<Widget> m_VertScrollArea, m_CatSelectionBar;
    std::array<Handle<UI_Button>, kTabCount> m_CategorySelectionBar;
    // The arrow.
    Handle<UI_Button> m_SlidingButton;
    Handle<UI_Button> m_CameraModeButton, m_EditModeButton, m_FilterButton, m_ChooseDenominationButton;
    Handle<SceneObject> m_TutorialButton;
    Handle<SceneObject> m_NumberOfBuildingsCount, m_NumberOfTroopsCount, m_MultiplierCount, m_PrestigeCurrency;
    Handle<UI_TextmeshWithUnderlay> m_NumberOfBuildingsText, m_NumberOfTroopsText, m_MultiplierCountText;
    Handle<UI_TextmeshWithUnderlay> m_PrestigeCurrencyText;
    Handle<Image> m_MultiplierIcon;
    // Names the selected tab.
    Handle<UI_TextmeshWithUnderlay> m_Title;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnAnimate() override;

    void Open();
    void Close();
    void Slide();
    void PlaceFrame();
    void ShowClosedControls(bool closed);
    void ShowHeader(int index);
    void ResizeList(int index);
    void CalculateMultiplier(int powerNum);
    void HandleLocalizationData();
    void HandleEnterEditModifyMode();
    void UpdateDenominationText();
    void UpdatePrestigeCurrencyAmountText();
    std::array<SceneObject*, kTabCount> Pages() const;

    int m_LastSelectedIndex = kHQTab;
    bool m_UseLastSelectedIndex = false;
    bool m_DisablePanelAnimation = false;
    // How far the frame is out, and how far it is going: 0 closed, 1 open.
    float m_Openness = 0.0f;
    float m_TargetOpenness = 0.0f;
    float m_BottomInset = 0.0f;
    // The last doubling that was worked out: 2 to this power.
    int m_PrevPowerNum = -1;
    PlinkNumber m_PrevMultiplier;
};

} // namespace plink
