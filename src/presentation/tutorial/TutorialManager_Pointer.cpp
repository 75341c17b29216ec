#include "presentation/tutorial/TutorialManager.h"

#include "economy/facilities/FacilityData.h"
#include "economy/hq/HQ_RuntimeData.h"
#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/ScrollView.h"
#include "foundation/GlobalEvents.h"
#include "hud/Neighbours.h"
#include "hud/PlayerUIManager.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/panels/UI_Transition_Interface.h"
#include "hud/panels/UI_UICanvasScript.h"
#include "hud/popups/UI_Popup.h"
#include "hud/top_bar/UI_CurrencyDisplay.h"
#include "hud/top_bar/UI_TopBar.h"
#include "hud/widgets/UI_Button.h"
#include "menus/buildings/UI_Buildings.h"
#include "menus/facilities/UI_Facilities.h"
#include "menus/hq/UI_HQ.h"
#include "menus/troops/UI_Troops.h"
#include "presentation/tutorial/TutorialPointer.h"
#include "presentation/tutorial/UI_Tutorial.h"
#include "world/buildings/BuildingDataManager.h"
#include "world/troops/TroopDataManager.h"

// Where the pointer goes next, and the help panels that it leads through. The menus' tabs move it too, between their
// buy buttons and the island, as the player's Rudar change.
namespace plink {

using namespace hud;
using enum TutorialQuestEnum;
using Menu = UI_BottomSlidingPanel;

namespace {

// The menu has come to rest by then.
constexpr float kTapArrowDelaySeconds = 0.5f;
constexpr float kBrowsingSeconds = 4.0f;
constexpr float kScrollBackSeconds = 0.4f;

// A quest that introduces a tab of the menu.
struct Lesson {
    TutorialQuestEnum state;
    Menu::Tab tab;
    int (*getSeen)();
    void (*setSeen)(int);
    UI_Tutorial* (UI_Transition_Interface::*openHelp)(bool);
};

using Seen = PlayerPreference;
using Screens = UI_Transition_Interface;
constexpr Lesson kLessons[] = {
    {PHASE1_QUEST1START, Menu::kHQTab, Seen::GetTutorialHQSeen, Seen::SetTutorialHQSeen, &Screens::LoadTutorialHQ},
    {PHASE1_QUEST3START, Menu::kFacilitiesTab, Seen::GetTutorialFacilitiesSeen, Seen::SetTutorialFacilitiesSeen,
     &Screens::LoadTutorialFacilities},
    {PHASE1_QUEST4START, Menu::kBuildingsTab, Seen::GetTutorialBuildingsSeen, Seen::SetTutorialBuildingsSeen,
     &Screens::LoadTutorialBuildings},
    {PHASE1_QUEST5START, Menu::kTroopsTab, Seen::GetTutorialTroopsSeen, Seen::SetTutorialTroopsSeen,
     &Screens::LoadTutorialTroops},
};

const Lesson* LessonOf(TutorialQuestEnum state) {
    const auto lesson = std::ranges::find(kLessons, state, &Lesson::state);
    return lesson != std::end(kLessons) ? lesson : nullptr;
}

Menu::Tab TabOf(TutorialQuestEnum state) {
    const Lesson* lesson = LessonOf(state);
    return lesson ? lesson->tab : Menu::kHQTab;
}

bool IsHQQuest(TutorialQuestEnum state) {
    return state == PHASE1_QUEST1START || state == PHASE1_QUEST2START;
}

bool IsItemQuest(TutorialQuestEnum state) {
    return state == PHASE1_QUEST4START || state == PHASE1_QUEST5START;
}

bool IsMenuQuest(TutorialQuestEnum state) {
    return IsHQQuest(state) || state == PHASE1_QUEST3START || IsItemQuest(state);
}

PlayerUIManager& Hud() {
    return *PlayerUIManager::Instance();
}

Menu& BottomMenu() {
    return *Hud().m_BottomSlidingPanel;
}

// In edit mode, and while the camera shows a new troop, the menu is out of sight.
bool IsMenuShown() {
    return Hud().m_MainCanvas->IsActiveSelf();
}

bool IsMenuOpenOn(Menu::Tab tab) {
    return BottomMenu().m_IsPanelOpen && BottomMenu().m_SelectedIndex == tab;
}

// Of what the quest has the player buy next.
PlinkNumber PriceIn(TutorialQuestEnum state) {
    switch (state) {
    case PHASE1_QUEST3START: {
        const FacilityData& facility = Settings().m_FacilitiesData.front();
        const FacilitySaveData* saved = Account().m_UserData.GetFacilitySaveData(facility.m_FacilityName);
        return facility.GetUpgradeCost(saved ? saved->m_FacilityLevel : 0, Hud().m_BuyMultiplier);
    }
    case PHASE1_QUEST4START:
        return BuildingDataManager::Instance()->GetNextBuildingCost();
    case PHASE1_QUEST5START:
        return TroopDataManager::Instance()->GetNextTroopCost();
    default:
        return Hud().m_UIHQ->m_HQRuntimeData->GetUpgradeCost(Account().GetHQLevel(), Hud().m_BuyMultiplier);
    }
}

bool IsShortOfRudar(TutorialQuestEnum state) {
    return Account().GetRudar() < PriceIn(state);
}

SceneObject& BackButton() {
    return Hud().m_TopBar->m_BackButton->Owner();
}

} // namespace

// --- Placing it

void TutorialManager::LoadTutorialClickHere(SceneObject& parent) {
    StopTask(m_PendingTapArrow);
    // Once the lessons are over, the hand that shows a quest reward waiting leaves the button's caption readable.
    SceneObject* pointer = MovePointer(parent);
    if (pointer && !IsTutorialInProgress() && &parent == Hud().m_DailyButton.Get())
        pointer->Get<TutorialPointer>()->ReachFromTheRight(true);
}

void TutorialManager::LoadTutorialClickHereAnchorVector(Vec3 pos3D) {
    if (SceneObject* pointer = MovePointer(*Hud().m_FXCanvas))
        pointer->SetPosition(pos3D);
}

// Null if it stays where it is.
SceneObject* TutorialManager::MovePointer(SceneObject& parent) {
    if (m_GuidedHelp && !m_GuidedHelp->IsDestroyRequested() && !parent.IsWithin(m_GuidedHelp->Owner()))
        return nullptr;
    if (!m_ClickHereFX || m_ClickHereFX->IsDestroyRequested())
        m_ClickHereFX = Instantiate(m_ClickHereFXTemplate, &parent);
    else if (m_ClickHereFX->Parent() != &parent)
        m_ClickHereFX->SetParent(&parent);
    m_ClickHereFX->GetWidget()->SetAnchoredPosition(Vec2(0.0f));
    m_ClickHereFX->Get<TutorialPointer>()->ReachFromTheRight(false);
    return m_ClickHereFX.Get();
}

void TutorialManager::PointAt(SceneObject* target) {
    if (target)
        LoadTutorialClickHere(*target);
}

void TutorialManager::DestroyTutorialClickHere() {
    StopTask(m_PendingTapArrow);
    if (const Handle<SceneObject> pointer = std::exchange(m_ClickHereFX, nullptr))
        pointer->Destroy();
}

// Every quest's button is at the top of its list, which goes back there when the player has stopped browsing it.
void TutorialManager::BringPointerIntoView() {
    const bool idle = m_ClickHereFX && IsTutorialInProgress() && Input::TouchCount() == 0;
    ScrollView* list = idle ? m_ClickHereFX->Get<TutorialPointer>()->HidingList() : nullptr;
    m_SecondsOutOfView = list ? m_SecondsOutOfView + Time::Delta() : 0.0f;
    if (m_SecondsOutOfView < kBrowsingSeconds)
        return;
    m_SecondsOutOfView = 0.0f;
    Tween::On(list->Owner())
        .Drive<float>({list, &ScrollView::SetVerticalPosition}, list->VerticalPosition(), 1.0f, kScrollBackSeconds);
}

// Halfway between the counters and the top of the menu, however far that is out.
void TutorialManager::ShowTapOnScreenArrow() {
    const Vec3 counters = Hud().m_UICurrencyDisplay->m_GemCounterBacking->Position();
    const Vec3 menu = BottomMenu().m_SlidingButton->Owner().Position();
    GlobalEvents::SendNewClickHereWithAnchorVector((counters + menu) / 2.0f);
}

void TutorialManager::ShowTapOnScreenArrowSoon() {
    DestroyTutorialClickHere();
    m_PendingTapArrow = CallLater(kTapArrowDelaySeconds, &TutorialManager::ShowTapOnScreenArrow);
}

// --- The way to a quest's button

void TutorialManager::StepTowardQuestTab() {
    const Menu::Tab tab = TabOf(m_CurrentState);
    if (!IsMenuShown()) {
        if (Hud().m_EditModeButtonsCanvas->IsActiveSelf())
            PointAt(m_CurrentState == PHASE1_QUEST4START ? m_ConfirmBuildingButtonRef.Get() : &BackButton());
    } else if (!BottomMenu().m_IsPanelOpen) {
        PointAt(&Hud().m_ArrowUp->Owner());
    } else if (!IsMenuOpenOn(tab)) {
        PointAt(&BottomMenu().m_CategorySelectionBar[tab]->Owner());
    } else if (!OpenUnseenHelp()) {
        if (IsShortOfRudar(m_CurrentState))
            ShowTapOnScreenArrow();
        else
            PointAt(FindBuyButton());
    }
}

bool TutorialManager::OpenUnseenHelp() {
    const Lesson* lesson = LessonOf(m_CurrentState);
    if (!lesson || lesson->getSeen() > 0)
        return false;
    lesson->setSeen(1);
    m_GuidedHelp = (m_TransitionInterface.Get()->*lesson->openHelp)(true);
    if (m_GuidedHelp)
        PointAt(&m_GuidedHelp->ReturnTutorialAnchor());
    return bool(m_GuidedHelp);
}

// Null while its bar is not listed.
SceneObject* TutorialManager::FindBuyButton() const {
    const std::string_view hut = UI_Buildings::kTutorialItems.front();
    switch (m_CurrentState) {
    case PHASE1_QUEST3START:
        return Hud().m_UIFacilities->GetFacilityUpgradeButton(0);
    case PHASE1_QUEST4START:
        return Hud().m_UIBuildings->GetBuildingPurchaseButton(hut);
    case PHASE1_QUEST5START: {
        // A player who chose the red hut can recruit only the red troop.
        const auto& [plain, red] = UI_Troops::kTutorialItems;
        const bool hasPlainHut = Account().m_UserData.GetSpecificBuildingOwnedCount(hut) > 0;
        return Hud().m_UITroop->GetTroopPurchaseButton(hasPlainHut ? plain : red);
    }
    default:
        return m_UIHQUpgradeButtonRef.Get();
    }
}

// --- What moves it

void TutorialManager::GuideIntoQuest() {
    if (IsMenuQuest(m_CurrentState))
        StepTowardQuestTab();
}

// The last quest leaves the camera on the new troop, with the HUD out of sight.
void TutorialManager::GuideBackToIsland() {
    if (BackButton().IsActive())
        PointAt(&BackButton());
}

void TutorialManager::OnClickSlideUpButtonTutorial() {
    if (!IsMenuQuest(m_CurrentState))
        return;
    const bool tooDear = (IsHQQuest(m_CurrentState) && IsShortOfRudar(m_CurrentState)) ||
                         (m_CurrentState == PHASE1_QUEST4START && !Hud().m_UIBuildings->CanAffordNextUpgrade()) ||
                         (m_CurrentState == PHASE1_QUEST5START && !Hud().m_UITroop->CanAffordNextUpgrade());
    if (tooDear)
        ShowTapOnScreenArrowSoon();
    else
        StepTowardQuestTab();
}

void TutorialManager::OnClickBackButtonDuringTutorial() {
    if (IsItemQuest(m_CurrentState))
        StepTowardQuestTab();
}

void TutorialManager::HandleExitEditMode() {
    if (m_ClickHereFX && m_ClickHereFX->IsWithin(BackButton()))
        DestroyTutorialClickHere();
}

void TutorialManager::HandleBottomPanelChanged() {
    if (m_CurrentState == PHASE1_QUEST4START)
        Hud().m_UIBuildings->TutorialFilter(true);
    else if (m_CurrentState == PHASE1_QUEST5START)
        Hud().m_UITroop->TutorialFilter(true);
    if (m_CurrentState == PHASE1_QUEST3START || IsItemQuest(m_CurrentState))
        StepTowardQuestTab();
}

void TutorialManager::HandleTutorialRudarChanged() {
    if (!IsItemQuest(m_CurrentState) || !IsMenuShown())
        return;
    if (IsShortOfRudar(m_CurrentState))
        ShowTapOnScreenArrow();
    else if (!IsMenuOpenOn(TabOf(m_CurrentState)))
        StepTowardQuestTab();
}

void TutorialManager::HandleClosedUITutorialScreen() {
    if (LessonOf(m_CurrentState))
        StepTowardQuestTab();
}

// A purchase that asks first would leave the pointer on a button under the question.
void TutorialManager::PointAtAnswer() {
    const std::vector<UI_Popup*> questions = UI_UICanvasScript::Instance()->Owner().GetAllInChildren<UI_Popup>();
    if (questions.empty())
        return;
    SceneObject& question = questions.back()->Owner();
    if (SceneObject* yes = question.FindBelow("Confirm")) {
        m_Question = question;
        PointAt(yes);
    }
}

// Answered either way: a yes goes on with the purchase, which takes the pointer itself.
void TutorialManager::HandlePopupClosed() {
    if (!m_Question || !m_Question->IsDestroyRequested())
        return;
    const bool pointedAtAnswer = m_ClickHereFX && m_ClickHereFX->IsWithin(*m_Question);
    m_Question = nullptr;
    if (pointedAtAnswer)
        GuideIntoQuest();
}

// --- Help that the player asks for

void TutorialManager::ShowTutoriaHQ() {
    m_TransitionInterface->LoadTutorialHQ(false);
}

void TutorialManager::ShowTutorialFacilities() {
    m_TransitionInterface->LoadTutorialFacilities(false);
}

void TutorialManager::ShowTutorialBuildings() {
    m_TransitionInterface->LoadTutorialBuildings(false);
}

void TutorialManager::ShowTutorialTroops() {
    m_TransitionInterface->LoadTutorialTroops(false);
}

void TutorialManager::LoadTutorialInventory() {
    m_TransitionInterface->LoadTutorialInventory();
    PlayerPreference::SetTutorialInventorySeen(1);
}

} // namespace plink
