#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Templates.h"
#include "foundation/Singleton.h"
#include "presentation/tutorial/TutorialQuestEnum.h"

namespace plink {

class UI_Transition_Interface;
class UI_Tutorial;
class UserData;

// Leads a new player through six quests. Each opens with a dialogue and a popup; then one pointer shows what to touch
// until its goal is met, its reward is paid and a second popup leads on to the next. Only the stage, the number of
// completed quests, is stored, so a restart begins the running quest again.
//
// TutorialManager.cpp holds the sequence and TutorialManager_Pointer.cpp the pointer, which anybody may move with
// OnNewClickHereAnchor, during the tutorial or after it.
class TutorialManager : public Singleton<TutorialManager> {
public:
    bool IsTutorialInProgress() const;
    void GotoNextTutorialQuest();
    void StartNextTutorialQuest(int whichStage);
    void LoadQuestPopup(TutorialQuestEnum questIndex);

    // --- The pointer

    // Hangs it on the object, with which it then moves and hides.
    void LoadTutorialClickHere(SceneObject& parent);
    // In screen pixels.
    void LoadTutorialClickHereAnchorVector(Vec3 pos3D);
    void DestroyTutorialClickHere();
    // Sends it to the open island, where taps earn Rudar.
    void ShowTapOnScreenArrow();
    // Sends it to the first step of the running quest.
    void GuideIntoQuest();
    // Moves it onto the yes of the question that has just opened, and back to the quest's way when that closes.
    void PointAtAnswer();
    // For the menu's arrow and the top bar's back button, after their own actions.
    void OnClickSlideUpButtonTutorial();
    void OnClickBackButtonDuringTutorial();

    // --- Help panels that the player asks for

    void ShowTutoriaHQ();
    void ShowTutorialFacilities();
    void ShowTutorialBuildings();
    void ShowTutorialTroops();
    void LoadTutorialInventory();

    TutorialQuestEnum m_CurrentState = TutorialQuestEnum::PHASE1_TUTORIALNOTSTARTED;

    // --- Set in the scene

    ObjectTemplate m_ClickHereFXTemplate;
    Handle<SceneObject> m_UIHQUpgradeButtonRef;
    Handle<SceneObject> m_ConfirmBuildingButtonRef;
    Handle<UI_Transition_Interface> m_TransitionInterface;
    // The levels that complete the two HQ quests and the facility quest.
    int m_Quest1HQCount = 0;
    int m_Quest2HQCount = 0;
    int m_Quest3FacLevelCount = 0;

private:
    void Initialise() override { ReportDuplicate(); }
    void OnEnable() override;
    void OnFrame() override { BringPointerIntoView(); }
    void OnDisable() override;

    // Calls visit(event, handler) for each event that the manager follows.
    template <class Visitor>
    void ForEachSubscription(Visitor visit);

    void HandlePlayerDataLoaded(UserData& data);
    void StartOpening();
    void StartDialog();
    Routine StartTutorialDialogue(TutorialQuestEnum tutorialState);
    void HandleDialogComplete(int dialogueType);
    void HandleQuestPopup();

    void HandleTutorialProgress();
    void HandleTutorialFacilityProgress(int facilityIndex, int skin, int level);
    void HandleTutorialBuyBuilding();
    void HandleTutorialBuyTroop();
    void EndRunningQuest();
    void HandleTutorialStageComplete(int whichStage);
    void CelebrateStage();
    void CompleteTutorialStepFeedback() { LoadQuestPopup(m_CurrentState); }
    void SetTutorialSaveData(int whichStage);
    void SendRewards(TutorialQuestEnum currentState);
    void ShowMainStructureTikos();
    void ShowPort();

    void GuideBackToIsland();
    void HandleExitEditMode();
    void HandleBottomPanelChanged();
    void HandleTutorialRudarChanged();
    void HandleClosedUITutorialScreen();
    void HandlePopupClosed();
    void StepTowardQuestTab();
    bool OpenUnseenHelp();
    SceneObject* FindBuyButton() const;
    void PointAt(SceneObject* target);
    void ShowTapOnScreenArrowSoon();
    void BringPointerIntoView();
    SceneObject* MovePointer(SceneObject& parent);

    Handle<SceneObject> m_ClickHereFX;
    // The help panel that the pointer is leading through, and does not leave while it is open.
    Handle<UI_Tutorial> m_GuidedHelp;
    // The question whose answer it shows.
    Handle<SceneObject> m_Question;
    float m_SecondsOutOfView = 0.0f;
    TaskId m_PendingPopup = TaskId::None;
    TaskId m_PendingTapArrow = TaskId::None;
};

} // namespace plink
