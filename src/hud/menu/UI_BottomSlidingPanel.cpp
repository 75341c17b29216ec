/*
 * Moves the menu frame between closed and open, and keeps pages, buttons and header in step with
 * the selected tab. A toggle goes to Open or Close, which set m_IsPanelOpen and call Slide; Slide
 * sets the target, OnAnimate brings m_Openness towards it, and PlaceFrame turns that into a
 * position. Tab changes run through OnClickCategoryBarButton, which selects first and then updates
 * page, list and header. That order matters, because the counters in the header read
 * m_SelectedIndex.
 */
#include "hud/menu/UI_BottomSlidingPanel.h"

#include "engine/animation/Ease.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "foundation/GlobalEvents.h"
#include "foundation/templates/TemplateDataManager.h"
#include "hud/Neighbours.h"
#include "hud/PlayerUIManager.h"
#include "hud/widgets/UI_Button.h"
#include "menus/buildings/UI_Buildings.h"
#include "menus/facilities/UI_Facilities.h"
#include "menus/filter/UI_FilterPanel.h"
#include "menus/hq/UI_HQ.h"
#include "menus/troops/UI_Troops.h"
#include "presentation/tutorial/TutorialManager.h"

namespace plink {

using namespace hud;

namespace {

constexpr float kSlideSeconds = 0.2f;
// The open frame, with its arrow, takes this share of the screen's height, within limits in canvas units.
constexpr float kOpenShare = 0.49f;
// With the share of 0.49 these limits take over below about 1649 and above about 2302 units of
// screen height. In between the share decides: 2000 units give a frame of 980.
constexpr float kLowestFrame = 808.0f;
constexpr float kHighestFrame = 1128.0f;

// In the order of Tab. ShowHeader indexes this without a check, so its callers must pass a real
// tab.
constexpr std::array<const char*, UI_BottomSlidingPanel::kTabCount> kTitles = {
    "PLK_TUTORIAL_HQ_HEADER",       "PLK_TUTORIAL_FACILITIES_HEADER",
    "MENU_INVENTORY_TAB_BUILDINGS", "MENU_INVENTORY_TAB_TROOPS",
    "MENU_GEMSHOP_TITLE",           "MENU_PRESTIGESHOP_TITLE"};

bool IsTab(int index) {
    return index >= 0 && index < UI_BottomSlidingPanel::kTabCount;
}

} // namespace

void UI_BottomSlidingPanel::OnEnable() {
    RegisterInstance();
    using Self = UI_BottomSlidingPanel;
    GlobalEvents::OnModifyBuildings.Add(this, &Self::HandleEnterEditModifyMode);
    GlobalEvents::OnEnterEditMode.Add(this, &Self::OnClickPanelArrow);
    GlobalEvents::OnEnterCameraMode.Add(this, &Self::OnClickPanelArrow);
    GlobalEvents::OnExitEditMode.Add(this, &Self::OnClickPanelArrow);
    GlobalEvents::OnPrestigeCurrencyChanged.Add(this, &Self::UpdatePrestigeCurrencyAmountText);
    ShowClosedControls(true);
    // A change of the currency while this was disabled went unheard, so the text is brought up to
    // date here.
    UpdatePrestigeCurrencyAmountText();
}

void UI_BottomSlidingPanel::OnDisable() {
    GlobalEvents::OnModifyBuildings.RemoveAll(this);
    GlobalEvents::OnEnterEditMode.RemoveAll(this);
    GlobalEvents::OnEnterCameraMode.RemoveAll(this);
    GlobalEvents::OnExitEditMode.RemoveAll(this);
    GlobalEvents::OnPrestigeCurrencyChanged.RemoveAll(this);
}

void UI_BottomSlidingPanel::OnStart() {
    HandleLocalizationData();
}

void UI_BottomSlidingPanel::HandleLocalizationData() {
    UpdateDenominationText();
    m_FilterButton->SetText(Localised("MENU_BUTTON_FILTER"));
    // Selects the same tab again, just to set the pictures of the tab buttons.
    ResetCategoryStates(m_SelectedIndex);
}

// --- Opening and closing

void UI_BottomSlidingPanel::OnClickPanelArrow() {
    if (m_IsPanelOpen && !m_UseLastSelectedIndex)
        Close();
    else
        Open();
}

void UI_BottomSlidingPanel::Open() {
    // Set before Slide, which takes its target from this flag.
    m_IsPanelOpen = true;
    Slide();
    // The flag is spent here, so it serves one opening. The selection has to change before the
    // lines below read it.
    if (std::exchange(m_UseLastSelectedIndex, false))
        ResetCategoryStates(m_LastSelectedIndex);
    PlayCue(&SoundMusicManager::PlayUISlideSmall);
    Show(m_VertScrollArea, true);
    Show(m_CatSelectionBar, true);
    ShowClosedControls(false);
    ShowSelectedTab(m_SelectedIndex);
    // The index equals the selected one, so this skips the tab change with its sound and goes on
    // to size the list, fill the header and tell the listeners.
    OnClickCategoryBarButton(m_SelectedIndex);
    GlobalEvents::SendBottomPanelOpenEvent();
}

// m_LastSelectedIndex is left alone. After closing on the troops tab the selection is 0 but the
// last index is still 3, so an opening that asks for the last tab returns to the troops.
void UI_BottomSlidingPanel::Close() {
    m_IsPanelOpen = false;
    Slide();
    ResetCategoryStates(kHQTab);
    TurnOffAllTabs();
    ShowSelectedTab(kHQTab);
    ShowHeader(kHQTab);
    ShowClosedControls(true);
    // ShowHeader and ShowSelectedTab have just turned these two on for the HQ tab, so they are
    // hidden after those calls, not before.
    Show(m_ChooseDenominationButton, false);
    Show(m_TutorialButton, false);
    if (m_Hud->m_FilterPanel)
        m_Hud->m_FilterPanel->HideFilterPanel();
    m_FilterButton->ToggleBackingSprite(false);
    PlayCue(&SoundMusicManager::PlayUISlideSmall);
    m_Hud->UpdateNotificationIcons();
    GlobalEvents::SendBottomPanelClosedEvent();
}

// Clears the flag without Slide, so the frame keeps its target and no closed event is sent. If the
// last tab is wanted, the selection stays as it is, since Open will replace it.
void UI_BottomSlidingPanel::HandleEnterEditModifyMode() {
    m_IsPanelOpen = false;
    TurnOffAllTabs();
    if (m_UseLastSelectedIndex)
        return;
    ResetCategoryStates(kHQTab);
    ShowSelectedTab(kHQTab);
}

void UI_BottomSlidingPanel::ShowClosedControls(bool closed) {
    Show(m_EditModeButton, closed);
    Show(m_CameraModeButton, closed);
    m_SlidingButton->iconImage->Owner().SetLocalEuler({0.0f, 0.0f, closed ? 0.0f : 180.0f});
}

void UI_BottomSlidingPanel::Slide() {
    m_TargetOpenness = m_IsPanelOpen ? 1.0f : 0.0f;
    if (std::exchange(m_DisablePanelAnimation, false))
        m_Openness = m_TargetOpenness;
    // Needed even before the first step: it enables the contents as an opening begins, and after a
    // jump OnAnimate finds nothing left to do.
    PlaceFrame();
}

void UI_BottomSlidingPanel::OnAnimate() {
    if (m_Openness == m_TargetOpenness)
        return;
    const float step = Time::Delta() / kSlideSeconds;
    // The step is a share of the whole way: a frame of 0.02 seconds moves 0.1, so a full slide
    // takes about ten. The clamp stops the last step at the target, which lets the check above end
    // the slide.
    m_Openness += std::clamp(m_TargetOpenness - m_Openness, -step, step);
    PlaceFrame();
}

void UI_BottomSlidingPanel::FitToScreen(float bottomInset) {
    m_BottomInset = bottomInset;
    m_Frame->SetHeight(std::clamp(Canvas::ScreenSizeInUnits().y * kOpenShare, kLowestFrame, kHighestFrame));
    PlaceFrame();
}

void UI_BottomSlidingPanel::PlaceFrame() {
    // A frame 980 high sinks by 880 when closed, which leaves the top 100 units above the inset.
    const float sunk = (m_Frame->Size().y - kClosedHeight) * (1.0f - Eased(Ease::Smooth, m_Openness));
    m_Frame->SetAnchoredY(m_BottomInset - sunk);
    // Testing both values keeps the contents on for the whole slide in either direction, until the
    // frame has come to rest closed.
    m_Contents->SetEnabled(m_Openness > 0.0f || m_TargetOpenness > 0.0f);
}

// Leaves m_IsPanelOpen and the frame's place unchanged. Open shows the area, the bar and the title
// again.
void UI_BottomSlidingPanel::TurnOffBottomUI() {
    Show(m_VertScrollArea, false);
    Show(m_CatSelectionBar, false);
    Show(m_Title, false);
    Show(m_PrestigeCurrency, false);
}

// --- Tabs

void UI_BottomSlidingPanel::OnClickCategoryBarButton(int index) {
    if (index != m_SelectedIndex) {
        // Saved before ShowSelectedTab, which may reset the filters for the new tab.
        if (m_Hud->m_FilterPanel)
            m_Hud->m_FilterPanel->SaveFilterStates();
        m_LastSelectedIndex = index;
        ResetCategoryStates(index);
        ShowSelectedTab(index);
        PlayCue(&SoundMusicManager::PlayUISelect);
    }
    if (IsTab(index)) {
        ResizeList(index);
        ShowHeader(index);
    }
    GlobalEvents::SendBottomPanelCategoryChanged();
    m_Hud->UpdateNotificationIcons();
}

// Changes the selection and the buttons alone; the caller has to switch the page and the header.
// An index that is no tab leaves every button unlit.
void UI_BottomSlidingPanel::ResetCategoryStates(int index) {
    m_SelectedIndex = index;
    for (int tab = 0; tab < kTabCount; ++tab) {
        m_CategorySelectionBar[tab]->ToggleBackingSprite(tab == index);
        m_CategorySelectionBar[tab]->ToggleIconSprite(tab == index);
    }
}

// Must follow the order of Tab, since ShowSelectedTab uses the position as the tab's index.
std::array<SceneObject*, UI_BottomSlidingPanel::kTabCount> UI_BottomSlidingPanel::Pages() const {
    return {m_HQTab.Get(),     m_FacilitiesTab.Get(), m_BuildingTab.Get(),
            m_TroopsTab.Get(), m_SeasonalTab.Get(),   m_ShopTab.Get()};
}

void UI_BottomSlidingPanel::TurnOffAllTabs() {
    for (SceneObject* page : Pages())
        page->SetActive(false);
}

void UI_BottomSlidingPanel::ShowSelectedTab(int tabIndex) {
    if (!IsTab(tabIndex))
        return;
    const auto pages = Pages();
    for (int tab = 0; tab < kTabCount; ++tab)
        pages[tab]->SetActive(tab == tabIndex);
    const bool filtered = tabIndex == kBuildingsTab || tabIndex == kTroopsTab;
    Show(m_FilterButton, filtered);
    // The first four tabs are the ones that OnTutorialButtonPressed has help for.
    Show(m_TutorialButton, tabIndex <= kTroopsTab);
    // The gem shop resets the filters too, though its filter button stays hidden.
    if (m_Hud->m_FilterPanel && (filtered || tabIndex == kGemShopTab))
        m_Hud->m_FilterPanel->ResetFilters();
}

void UI_BottomSlidingPanel::ResizeList(int index) {
    const auto resizeIf = [index](Tab tab, const auto& list) {
        if (index == tab && list)
            list->ResizeScrollRect();
    };
    resizeIf(kHQTab, m_Hud->m_UIHQ);
    resizeIf(kFacilitiesTab, m_Hud->m_UIFacilities);
    resizeIf(kBuildingsTab, m_Hud->m_UIBuildings);
    resizeIf(kTroopsTab, m_Hud->m_UITroop);
}

// --- The header

void UI_BottomSlidingPanel::ShowHeader(int index) {
    const bool counted = index == kBuildingsTab || index == kTroopsTab;
    m_Title->SetText(Localised(kTitles[index]));
    Show(m_Title, true);
    Show(m_ChooseDenominationButton, index == kHQTab || index == kFacilitiesTab);
    Show(m_NumberOfBuildingsCount, index == kBuildingsTab);
    Show(m_NumberOfTroopsCount, index == kTroopsTab);
    Show(m_MultiplierCount, counted);
    Show(m_PrestigeCurrency, index == kPrestigeShopTab);
    // SetCountText goes by m_SelectedIndex and not by this index, so the tab must have been
    // selected already.
    if (counted)
        SetCountText();
    if (index == kPrestigeShopTab)
        UpdatePrestigeCurrencyAmountText();
}

void UI_BottomSlidingPanel::SetCountText() {
    const UserData& player = Account().m_UserData;
    m_NumberOfBuildingsText->SetText(player.m_TotalBuildingBought);
    m_NumberOfTroopsText->SetText(player.m_TotalTroopBought);
    if (m_SelectedIndex == kBuildingsTab) {
        CalculateMultiplier(player.m_TotalBuildingBought);
        m_MultiplierIcon->SetPicture(TemplateDataManager::Instance()->GetIconIncreasePkg());
    } else if (m_SelectedIndex == kTroopsTab) {
        CalculateMultiplier(player.m_TotalTroopBought);
        m_MultiplierIcon->SetPicture(TemplateDataManager::Instance()->GetIconIncreaseAkg());
    }
}

// By doubling, as the rates do, so that both round alike.
void UI_BottomSlidingPanel::CalculateMultiplier(int powerNum) {
    // Kept between calls, as the loop grows with the number bought. Ten bought give 1024, none
    // give 1. Buildings and troops share this one result, so changing between tabs with different
    // totals works it out anew.
    if (powerNum != m_PrevPowerNum) {
        m_PrevPowerNum = powerNum;
        m_PrevMultiplier = PlinkNumber(1);
        for (int i = 0; i < powerNum; ++i)
            m_PrevMultiplier *= 2.0f;
    }
    m_MultiplierCountText->SetText("x" + m_PrevMultiplier.GetBigNumberFormat());
}

void UI_BottomSlidingPanel::UpdatePrestigeCurrencyAmountText() {
    if (UserAccountManager::HasInstance())
        m_PrestigeCurrencyText->SetText(Account().GetAvailablePrestigeCurrency());
}

void UI_BottomSlidingPanel::ChangeDenomination() {
    m_Hud->ChangeDenomination();
    UpdateDenominationText();
    GlobalEvents::SendMultiplierChanged();
    PlayCue(&SoundMusicManager::PlayUIPopup);
}

void UI_BottomSlidingPanel::UpdateDenominationText() {
    m_ChooseDenominationButton->SetText(Localised("BUY_BUTTON_MULTIPLIER", m_Hud->m_BuyMultiplier));
}

void UI_BottomSlidingPanel::ToggleFilterPanel() {
    UI_FilterPanel* filter = m_Hud->m_FilterPanel.Get();
    if (!filter)
        return;
    const bool show = !filter->GetFilterPanelState();
    m_FilterButton->ToggleBackingSprite(show);
    PlayCue(&SoundMusicManager::PlayUISlideSmall);
    if (!show) {
        filter->HideFilterPanel();
        return;
    }
    filter->ShowFilterPanel();
    Show(m_TutorialButton, true);
    // Goes by the page that is showing, not by m_SelectedIndex; with neither troops nor buildings
    // up it falls to the last kind.
    filter->SetFilters(m_TroopsTab->IsActiveSelf() ? "troop" : m_BuildingTab->IsActiveSelf() ? "building" : "seasonal");
}

void UI_BottomSlidingPanel::OnTutorialButtonPressed() {
    // In the order of the tabs.
    constexpr std::array kHelp = {&TutorialManager::ShowTutoriaHQ, &TutorialManager::ShowTutorialFacilities,
                                  &TutorialManager::ShowTutorialBuildings, &TutorialManager::ShowTutorialTroops};
    PlayCue(&SoundMusicManager::PlayUIClick);
    // The range check keeps the lookup inside the four entries, as the two shops have none.
    if (TutorialManager::HasInstance() && m_SelectedIndex >= kHQTab && m_SelectedIndex <= kTroopsTab)
        (TutorialManager::Instance()->*kHelp[m_SelectedIndex])();
}

} // namespace plink
