/*
 * Holds the filter for the lists of troops and buildings, and slides its sheet in and out.
 * ToggleFilter and ClearFilters make a new filter, SetCurrent stores it and tells the buttons, and
 * OnConfirmClicked saves it for the selected tab and fills that tab's list. ResetFilters brings a
 * saved filter back. Both directions go by m_SelectedIndex, so it must already name the tab that
 * the filter belongs to.
 */
#include "menus/filter/UI_FilterPanel.h"

#include "engine/animation/Ease.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Widget.h"
#include "foundation/GlobalEvents.h"
#include "hud/PlayerUIManager.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/widgets/UI_Button.h"
#include "menus/buildings/UI_Buildings.h"
#include "menus/troops/UI_Troops.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/preferences/PlayerPreference.h"

namespace plink {

namespace {

using Menu = UI_BottomSlidingPanel;

constexpr float kSlideSeconds = 0.18f;

// After each of these the player owns something else, which changes what is new and what is unlocked.
constexpr std::array kOwnershipEvents{&GlobalEvents::OnNewBuildingPurchased, &GlobalEvents::OnBuyTroop,
                                      &GlobalEvents::OnGetTroopAsReward, &GlobalEvents::OnPrestigeDataSet};

// Nothing but the availability makes a list depend on the player's progress.
bool FollowsProgress(const ListFilter& filter) {
    return filter.availability != AvailabilityType::Unset;
}

} // namespace

void UI_FilterPanel::OnCreate() {
    for (const auto* event : kOwnershipEvents)
        event->Add(this, [] { RefreshFilteredResults(); });
    // These two events hand their listeners a value, so they are kept apart from the ones in
    // kOwnershipEvents.
    GlobalEvents::OnGetBuildingAsReward.Add(this, [](const std::string&) { RefreshFilteredResults(); });
    GlobalEvents::OnTutorialStageComplete.Add(this, [this](int stage) { RefreshFilteredResults(stage); });
    RefreshFilteredResults();
}

void UI_FilterPanel::OnDestroy() {
    for (const auto* event : kOwnershipEvents)
        event->RemoveAll(this);
    GlobalEvents::OnGetBuildingAsReward.RemoveAll(this);
    GlobalEvents::OnTutorialStageComplete.RemoveAll(this);
}

// --- Showing and hiding

void UI_FilterPanel::SetFilters(std::string_view currentTab) {
    // An unknown tab name leaves both groups as they were. The seasonal tab shows both, since
    // neither test below excludes it.
    if (currentTab != "troop" && currentTab != "building" && currentTab != "seasonal")
        return;
    m_TroopTypeFilter->SetActive(currentTab != "building");
    m_BuildingTypeFilter->SetActive(currentTab != "troop");
}

void UI_FilterPanel::OnAnimate() {
    const float target = m_IsVisible ? 1.0f : 0.0f;
    if (m_Openness == target)
        return;
    const float step = Time::Delta() / kSlideSeconds;
    // Moves toward the target by at most one step and never past it. A frame of 0.018 seconds
    // gives a step of 0.1, so 0.95 on the way to 1 is held between 0.85 and 1.05 and lands on 1
    // exactly, which lets the check above end the slide.
    m_Openness = std::clamp(target, m_Openness - step, m_Openness + step);
    m_Sheet->Owner().SetActive(m_Openness > 0.0f);
    // Fully closed, the sheet is offset by its own height; fully open, by nothing.
    m_Sheet->SetAnchoredY(m_Sheet->Size().y * (1.0f - Eased(Ease::OutQuad, m_Openness)));
}

void UI_FilterPanel::HideIfClickedOutside() {
    if (!m_IsVisible || Input::TouchCount() == 0)
        return;
    const Touch& touch = Input::Touches().front();
    UI_Button& toggle = *m_SlidingPanel->m_FilterButton;
    // Only the start of a touch counts, so a drag that leaves the sheet does not close it. A touch
    // on the filter button is left to that button, which would otherwise act on a panel that has
    // just been closed.
    if (touch.phase != TouchPhase::Began || m_SlidingPanel->m_Hud->m_TooltipOpen ||
        m_Sheet->ContainsScreenPoint(touch.position) || toggle.backingImage->ContainsScreenPoint(touch.position))
        return;
    HideFilterPanel();
    toggle.ToggleBackingSprite(false);
}

// --- Choosing

void UI_FilterPanel::ToggleFilter(const ListFilter::Value& value) {
    ListFilter filter = m_Current;
    filter.Toggle(value);
    SetCurrent(filter);
    OnConfirmClicked();
}

void UI_FilterPanel::ClearFilters() {
    // Clears the race and both type groups, but keeps the availability and the colour.
    SetCurrent({.availability = m_Current.availability, .colour = m_Current.colour});
    OnConfirmClicked();
}

void UI_FilterPanel::OnConfirmClicked() {
    // At once, since the back key closes the menu without a word to this panel.
    SaveFilterStates();
    if (m_SlidingPanel->m_SelectedIndex == Menu::kTroopsTab)
        m_TroopUI->PopulateTroop(m_Current);
    else if (m_SlidingPanel->m_SelectedIndex == Menu::kBuildingsTab)
        m_BuildingUI->PopulateBuilding(m_Current);
}

void UI_FilterPanel::SetCurrent(const ListFilter& filter) {
    // Stored before the event is raised. OnConfirmClicked reads m_Current too, so callers come
    // here first.
    m_Current = filter;
    OnFilterChanged.Raise(m_Current);
}

// --- A filter for each tab

void UI_FilterPanel::SaveFilterStates() {
    if (m_SlidingPanel->m_SelectedIndex == Menu::kBuildingsTab)
        m_BuildingSave = m_Current;
    else if (m_SlidingPanel->m_SelectedIndex == Menu::kTroopsTab)
        m_TroopSave = m_Current;
}

void UI_FilterPanel::ResetFilters() {
    // During the tutorial no saved filter is brought back; the stage decides what happens to the
    // lists instead.
    if (const int stage = PlayerPreference::GetTutorialStarted(); stage < PlayerPreference::kFinishedTutorialStage)
        RefreshFilteredResults(stage);
    else if (m_SlidingPanel->m_SelectedIndex == Menu::kBuildingsTab)
        RestoreBuildingFilter();
    else if (m_SlidingPanel->m_SelectedIndex == Menu::kTroopsTab)
        RestoreTroopFilter();
    else
        SetCurrent({});
}

void UI_FilterPanel::RestoreBuildingFilter() {
    SetCurrent(m_BuildingSave);
    // Any HQ level may unlock a building, and only some are announced.
    const int hqLevel = UserAccountManager::Instance()->GetHQLevel();
    // Catches HQ levels gained since the last visit: going from 6 to 8 stores 8, returns 6 and
    // refreshes once.
    if (std::exchange(m_ListedHQLevel, hqLevel) != hqLevel)
        RefreshBuildings();
    // The exchange comes first so that the flag is cleared even if the list is not filled again.
    // Without an availability the same rows would pass as before.
    if (std::exchange(Local<StaleLists>().m_RefreshBuilding, false) && FollowsProgress(m_Current))
        m_BuildingUI->PopulateBuilding(m_Current);
}

void UI_FilterPanel::RestoreTroopFilter() {
    SetCurrent(m_TroopSave);
    if (std::exchange(Local<StaleLists>().m_RefreshTroops, false) && FollowsProgress(m_Current))
        m_TroopUI->PopulateTroop(m_Current);
}

void UI_FilterPanel::RefreshFilteredResults() {
    RefreshBuildings();
    RefreshTroops();
}

void UI_FilterPanel::RefreshFilteredResults(int tutorialStage) {
    if (tutorialStage >= PlayerPreference::kFinishedTutorialStage) {
        RefreshFilteredResults();
        // Changes only the saved filters. The current one takes this over when ResetFilters next
        // restores it.
        m_BuildingSave.availability = m_TroopSave.availability = AvailabilityType::UNLOCKED;
        return;
    }
    // Before the tutorial's end, only a list whose saved filter has an availability is handed to
    // TutorialFilter.
    if (FollowsProgress(m_BuildingSave))
        m_BuildingUI->TutorialFilter(true);
    if (FollowsProgress(m_TroopSave))
        m_TroopUI->TutorialFilter(true);
}

} // namespace plink
