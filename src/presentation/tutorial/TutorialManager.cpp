/*
 * Leads a new player through the quests in kQuests. m_CurrentState holds the start or the end of
 * one quest: a start state opens its dialogue and then its popup, and game events are tested
 * against that quest's goal. A goal that is met moves the state to the quest's end and sends the
 * stage-complete event, whose handler pays the reward, saves the progress and stages the
 * celebration. The saved stage is what GotoNextTutorialQuest resumes from.
 */
#include "presentation/tutorial/TutorialManager.h"

#include "economy/facilities/FacilityData.h"
#include "economy/income/RudarGenerationManager.h"
#include "economy/income/TappingManager.h"
#include "engine/core/Random.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/templates/TemplateDataManager.h"
#include "hud/Neighbours.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/UI_Panel.h"
#include "menus/shared/Purchases.h"
#include "player_data/cloud/Connection.h"
#include "presentation/dialogue/OpenDialogue.h"
#include "presentation/effects/SpawnEffect.h"
#include "presentation/hq/HeadController.h"
#include "presentation/tutorial/TutorialUnlocks.h"
#include "presentation/tutorial/UI_QuestPopup.h"
#include "presentation/tutorial/UI_TutorialBubbleScript.h"
#include "services/analytics/Halyard_AnalyticsInterface.h"
#include "world/skins/MainStructureController.h"
#include "world/skins/PortController.h"

namespace plink {

using namespace hud;
using enum TutorialQuestEnum;

namespace {

constexpr int kTutorialDialogueType = 0;
constexpr float kOpeningSeconds = 5.0f;
// After a quest's goal is met: until what it brings appears on the island, and until its popup.
constexpr float kRevealDelaySeconds = 1.0f;
constexpr float kPopupDelaySeconds = 2.0f;

// These go out as plain integers with the tutorial camera event, so reordering them changes the
// shots that are asked for.
enum CameraShot { kOrbitShot, kHeadShot, kLookoutShot, kPortShot };

// Rewards are held as pointers to members of the settings. The table can thus be constant while
// type and amount are read from the live settings when they are needed.
struct Quest {
    const char* dialogueKey;
    int Global_GameSettings::*rewardType;
    int Global_GameSettings::*rewardAmount;
    // Marks the help panel that the quest leads through as seen or unseen.
    void (*setHelpSeen)(int) = nullptr;

    // Type 0 is Rudar; SendRewards pays any other type in gems.
    bool PaysRudar() const { return Settings().*rewardType == 0; }
    int Reward() const { return Settings().*rewardAmount; }
};

using S = Global_GameSettings;
// The index is the quest's number, which QuestOf yields and the stage numbers build on, so rows
// must stay in quest order.
constexpr std::array<Quest, kTutorialQuestCount> kQuests{{
    {"TutorialIntroDialogue", &S::m_Tutorial0RewardType, &S::m_Tutorial0RewardAmount},
    {"TutorialLevelUpHQ", &S::m_Tutorial1RewardType, &S::m_Tutorial1RewardAmount, PlayerPreference::SetTutorialHQSeen},
    {"TutorialLevelUpHQ25", &S::m_Tutorial2RewardType, &S::m_Tutorial2RewardAmount},
    {"TutorialMushroomCave", &S::m_Tutorial3RewardType, &S::m_Tutorial3RewardAmount,
     PlayerPreference::SetTutorialFacilitiesSeen},
    {"TutorialBuilding", &S::m_Tutorial4RewardType, &S::m_Tutorial4RewardAmount,
     PlayerPreference::SetTutorialBuildingsSeen},
    {"TutorialTroop", &S::m_Tutorial5RewardType, &S::m_Tutorial5RewardAmount, PlayerPreference::SetTutorialTroopsSeen},
}};

PlayerUIManager& Hud() {
    return *PlayerUIManager::Instance();
}

// The lookout's Tikos and the port are what the two HQ quests bring.
void HideWhatIsNotEarnedAt(TutorialQuestEnum state) {
    // The comparisons rely on the states being declared in the order of play. At the start of
    // quest 2 the Tikos are left alone and the port is still hidden. Nothing is shown from here;
    // that is left to the reveals in CelebrateStage.
    if (state < PHASE1_QUEST1END)
        MainStructureController::Instance()->ShowSubObjects(false);
    if (state < PHASE1_QUEST2END)
        PortController::Instance()->ShowPort(false);
}

// The camera was left on what the last quest brought, and its reset button is still locked.
void ReturnToHomeView() {
    IslandCamera().ResetCameraAnchor();
    IslandCamera().ResetCameraAngle();
}

// Undoes the stillness that StartOpening put on the head.
void WakeHead() {
    HeadController& head = *HeadController::Instance();
    head.ActivateAnimators(true);
    SpawnEffect(TemplateDataManager::Instance()->m_FXHQLevelUp, head.Owner().Position(), head.Owner().Rotation());
}

} // namespace

template <class Visitor>
void TutorialManager::ForEachSubscription(Visitor visit) {
    using Self = TutorialManager;
    // OnEnable and OnDisable both walk this one list, so an event added here is also removed. The
    // visitors are generic lambdas because the handlers differ in their parameters.
    visit(GlobalEvents::OnPlayerDataLoaded, &Self::HandlePlayerDataLoaded);
    visit(GlobalEvents::OnTutorialStageComplete, &Self::HandleTutorialStageComplete);
    visit(GlobalEvents::OnHQLevelChanged, &Self::HandleTutorialProgress);
    visit(GlobalEvents::OnFacilityUpgraded, &Self::HandleTutorialFacilityProgress);
    visit(GlobalEvents::OnConfirmBuildingComplete, &Self::HandleTutorialBuyBuilding);
    visit(GlobalEvents::OnSpawnTroop, &Self::HandleTutorialBuyTroop);
    visit(GlobalEvents::OnDialogueComplete, &Self::HandleDialogComplete);
    visit(GlobalEvents::OnTutorialButtonClickedEvent, &Self::HandleQuestPopup);
    visit(GlobalEvents::OnNewClickHereAnchor, &Self::LoadTutorialClickHere);
    visit(GlobalEvents::OnNewClickHereWithAnchorVector, &Self::LoadTutorialClickHereAnchorVector);
    visit(GlobalEvents::OnClosedUITutorialScreen, &Self::HandleClosedUITutorialScreen);
    visit(GlobalEvents::OnPopupClosed, &Self::HandlePopupClosed);
    visit(GlobalEvents::OnBottomPanelCategoryChanged, &Self::HandleBottomPanelChanged);
    visit(GlobalEvents::OnRudarChanged, &Self::HandleTutorialRudarChanged);
    visit(GlobalEvents::OnExitEditMode, &Self::HandleExitEditMode);
    visit(GlobalEvents::OnBuyTroop, &Self::DestroyTutorialClickHere);
}

void TutorialManager::OnEnable() {
    RegisterInstance();
    // If the player was loaded before this was enabled, the load event has already passed, so its
    // handler is called directly.
    if (IsPlayerReady())
        HandlePlayerDataLoaded(Account().m_UserData);
    ForEachSubscription([this](const auto& event, auto handler) { event.Add(this, handler); });
}

void TutorialManager::OnDisable() {
    ForEachSubscription([this](const auto& event, auto handler) { event.Remove(this, handler); });
}

bool TutorialManager::IsTutorialInProgress() const {
    return !PlayerPreference::IsTutorialFinished();
}

// --- Starting a quest

void TutorialManager::HandlePlayerDataLoaded(UserData& /*data*/) {
    if (IsTutorialInProgress())
        GotoNextTutorialQuest();
}

void TutorialManager::GotoNextTutorialQuest() {
    // The saved number counts the finished quests, which makes it the index of the next one: after
    // quest 0 it is 1, and quest 1 starts.
    StartNextTutorialQuest(PlayerPreference::GetTutorialStarted());
}

void TutorialManager::StartNextTutorialQuest(int whichStage) {
    // Stage 0 is the opening, a number below the quest count is an ordinary quest, and the count
    // itself means that all are done. Any other number starts nothing and only refreshes the
    // tutorial button.
    if (whichStage == 0) {
        StartOpening();
    } else if (whichStage > 0 && whichStage < kTutorialQuestCount) {
        Logging::Log("[TutorialManager] [Tutorial Quest " + std::to_string(whichStage) + " START]");
        m_CurrentState = StartOfQuest(whichStage);
        HideWhatIsNotEarnedAt(m_CurrentState);
        // Brings back the canvases that the opening hid, which stay away throughout quest 0.
        if (m_CurrentState == PHASE1_QUEST1START)
            Hud().RestoreAllCanvasesForTutorial();
        // Quests 0 and 2 lead through no help panel and have a null here.
        if (const auto setHelpSeen = kQuests[whichStage].setHelpSeen)
            setHelpSeen(0);
        PointAt(Hud().m_DailyButton.Get());
        // The state is passed by value, so a routine that waits behind a panel still opens the
        // dialogue of the quest that started it.
        StartRoutine(StartTutorialDialogue(m_CurrentState));
    } else if (whichStage == kTutorialQuestCount) {
        Logging::Log("[TutorialManager] [Tutorial END]");
        m_CurrentState = PHASE1_TUTORIALEND;
        StartRoutine(StartTutorialDialogue(m_CurrentState));
    }
    Hud().CheckTutorialButtonDisplay(m_CurrentState);
}

// The camera circles a silent island before anybody speaks.
void TutorialManager::StartOpening() {
    Logging::Log("[TutorialManager] In Tutorial Start Phase");
    m_CurrentState = PHASE1_QUEST0START;
    Hud().HideAllCanvasesForTutorial();
    TappingManager::Instance()->SetBlockTaps(true);
    HeadController::Instance()->ActivateAnimators(false);
    HideWhatIsNotEarnedAt(m_CurrentState);
    // The dialogue follows after a fixed five seconds and does not wait for word from the camera.
    CallLater(kOpeningSeconds, &TutorialManager::StartDialog);
    GlobalEvents::SendTutorialCameraEvent(kOrbitShot);
}

void TutorialManager::StartDialog() {
    // Only the popup canvas returns at this point. The effects canvas follows when the dialogue is
    // complete, and the rest with quest 1.
    Hud().m_PopupCanvas->SetActive(true);
    StartRoutine(StartTutorialDialogue(m_CurrentState));
}

// A panel of the start-up, such as the choice of account, is answered first.
Routine TutorialManager::StartTutorialDialogue(TutorialQuestEnum tutorialState) {
    while (UI_Panel::CoversIsland())
        co_await NextFrame();
    const std::optional<int> quest = QuestOf(tutorialState);
    // The end of the tutorial belongs to no quest, so it takes the closing dialogue instead of a
    // row of the table.
    OpenDialogue(quest ? kQuests[*quest].dialogueKey : "BasicTutorialComplete", kTutorialDialogueType);
}

void TutorialManager::HandleDialogComplete(int dialogueType) {
    // Other dialogues report through the same event and must not move the tutorial on.
    if (dialogueType != kTutorialDialogueType)
        return;
    if (m_CurrentState == PHASE1_TUTORIALEND) {
        GuideBackToIsland();
    } else if (m_CurrentState == PHASE1_QUEST0START) {
        Show(Hud().m_FXCanvas, true);
        // Quest 0 goes on with a tutorial bubble, where the later quests open their popup.
        Instantiate(Templates::Find(UI_TutorialBubbleScript::kTemplate), Hud().m_PopupCanvas.Get());
        // The orbit has by now taken a slow reader round to the back of the head.
        IslandCamera().m_RotationAngle = 0.0f;
        GlobalEvents::SendTutorialCameraEvent(kHeadShot);
    } else if (IsTutorialInProgress()) {
        if (m_CurrentState >= PHASE1_QUEST2START && m_CurrentState <= PHASE1_QUEST4START)
            ReturnToHomeView();
        LoadQuestPopup(m_CurrentState);
    }
}

// --- The popup

// A popup that was about to open by itself would announce the same quest a second time.
void TutorialManager::HandleQuestPopup() {
    StopTask(m_PendingPopup);
    LoadQuestPopup(m_CurrentState);
}

void TutorialManager::LoadQuestPopup(TutorialQuestEnum questIndex) {
    auto* popup = UI_Panel::Open<UI_QuestPopup>(PanelEnum::UI_QuestPopup);
    // QuestOf accepts the start and the end of a quest alike, so the same popup serves to announce
    // a quest and to report on it. For a state outside the quests the error is logged and the
    // popup gets no text.
    const std::optional<int> quest = QuestOf(questIndex);
    if (!quest)
        Logging::LogError("[TutorialManager][LoadQuestPopup] UNSUPPORTED QUEST STEP REWARDS");
    else if (popup)
        popup->SetupTextFor(questIndex, kQuests[*quest].PaysRudar(), kQuests[*quest].Reward());
    PlayCue(&SoundMusicManager::PlayUIClick);
}

// --- The goals

void TutorialManager::HandleTutorialProgress() {
    // The state test makes a goal count once: EndRunningQuest leaves the start state, so further
    // level-ups are ignored. Comparing with "at least" also accepts a level that jumps past the
    // target.
    if ((m_CurrentState == PHASE1_QUEST1START && Account().GetHQLevel() >= m_Quest1HQCount) ||
        (m_CurrentState == PHASE1_QUEST2START && Account().GetHQLevel() >= m_Quest2HQCount))
        EndRunningQuest();
}

void TutorialManager::HandleTutorialFacilityProgress(int /*facilityIndex*/, int /*skin*/, int /*level*/) {
    if (m_CurrentState != PHASE1_QUEST3START)
        return;
    // Only the first facility in the settings counts, whichever one was upgraded. Missing save
    // data means that the goal is not met.
    const FacilitySaveData* first =
        Account().m_UserData.GetFacilitySaveData(Settings().m_FacilitiesData.front().m_FacilityName);
    if (first && first->m_FacilityLevel >= m_Quest3FacLevelCount)
        EndRunningQuest();
}

void TutorialManager::HandleTutorialBuyBuilding() {
    // The count is a running total, so a building bought before this quest also meets the goal at
    // the next completion event.
    if (m_CurrentState == PHASE1_QUEST4START && Account().m_UserData.m_TotalBuildingBought != 0)
        EndRunningQuest();
}

void TutorialManager::HandleTutorialBuyTroop() {
    if (m_CurrentState == PHASE1_QUEST5START && Account().m_UserData.m_TotalTroopBought != 0)
        EndRunningQuest();
}

// --- Completing a quest

// The state changes first, since other listeners of the event may come before this manager.
void TutorialManager::EndRunningQuest() {
    // The callers have checked for a start state, so there is a quest to read.
    const int quest = *QuestOf(m_CurrentState);
    m_CurrentState = EndOfQuest(quest);
    // Stages count finished quests, one ahead of the index: finishing quest 2 sends stage 3.
    GlobalEvents::SendTutorialStageComplete(quest + 1);
}

void TutorialManager::HandleTutorialStageComplete(int whichStage) {
    if (whichStage >= 1 && whichStage <= kTutorialQuestCount) {
        // Set again from the stage number, because the event need not come from EndRunningQuest:
        // none of the goal checks here ends quest 0. Stage 1 gives the end of quest 0.
        m_CurrentState = EndOfQuest(whichStage - 1);
        DestroyTutorialClickHere();
        // Quest 3 gets its feedback at once. For the others it waits two seconds, and the task is
        // kept so that HandleQuestPopup can cancel it when the player presses the button first.
        if (m_CurrentState == PHASE1_QUEST3END)
            CompleteTutorialStepFeedback();
        else
            m_PendingPopup = CallLater(kPopupDelaySeconds, &TutorialManager::CompleteTutorialStepFeedback);
        // The reward is chosen by m_CurrentState, so this must follow the assignment above. It
        // also comes before CelebrateStage, which reads the player's data for the final unlocks.
        SetTutorialSaveData(whichStage);
        Logging::Log("[TutorialManager] [Tutorial Quest " + std::to_string(whichStage - 1) + " End]");
        CelebrateStage();
    }
    Hud().CheckTutorialButtonDisplay(m_CurrentState);
    PlayCue(Random::Value() < 0.5f ? &SoundMusicManager::PlayUISpawnTroop : &SoundMusicManager::PlayUISpawnBuilding);
}

void TutorialManager::CelebrateStage() {
    // The camera is sent off now and the object appears a second later, so the change happens in
    // view. The bottom menu is closed to keep it from covering the island.
    const auto reveal = [this](void (TutorialManager::*show)(), CameraShot shot) {
        CallLater(kRevealDelaySeconds, show);
        GlobalEvents::SendTutorialCameraEvent(shot);
        menus::CloseBottomMenu();
    };
    switch (m_CurrentState) {
    case PHASE1_QUEST0END:
        WakeHead();
        break;
    case PHASE1_QUEST1END:
        reveal(&TutorialManager::ShowMainStructureTikos, kLookoutShot);
        break;
    case PHASE1_QUEST2END:
        reveal(&TutorialManager::ShowPort, kPortShot);
        break;
    case PHASE1_QUEST3END:
        // Quest 3 brings nothing to look at through the camera, so it has neither shot nor delay,
        // only the announcement.
        menus::CloseBottomMenu();
        TutorialUnlocks::Announce(TutorialUnlocks::FirstHuts());
        break;
    case PHASE1_QUEST5END:
        TutorialUnlocks::Announce(TutorialUnlocks::AtTheEnd(Account().m_UserData));
        break;
    // The end of quest 4 has no celebration of its own, though its reward and popup come as usual.
    default:
        break;
    }
}

void TutorialManager::SetTutorialSaveData(int whichStage) {
    SendRewards(m_CurrentState);
    // The stage goes to two places: this preference, from which the next quest is chosen, and the
    // player's data below, which is then marked as changed for the cloud save.
    PlayerPreference::SetTutorialStarted(whichStage);
    Halyard_AnalyticsInterface::TutorialStageComplete(whichStage);
    UserData& player = Account().m_UserData;
    player.m_TutorialState = whichStage;
    player.UpdateUserStructure(EnumUserStructure::tutState, whichStage);
    Connection::Instance()->SetCloudSaveIsChanged(SaveFileType::USER);
}

void TutorialManager::SendRewards(TutorialQuestEnum currentState) {
    // Only an end state pays. A start state is logged as an error and leaves both balances alone.
    if (!IsQuestEnd(currentState)) {
        Logging::LogError("[TutorialManager][SendRewards] UNSUPPORTED TUTORIAL REWARD SEGMENT");
        return;
    }
    const Quest& quest = kQuests[*QuestOf(currentState)];
    if (quest.PaysRudar())
        RudarGenerationManager::Instance()->IncrementRudar(PlinkNumber(quest.Reward()), false);
    else
        Account().IncrementGems(quest.Reward());
}

void TutorialManager::ShowMainStructureTikos() {
    MainStructureController::Instance()->ShowSubObjects(true);
}

void TutorialManager::ShowPort() {
    PortController::Instance()->ShowPort(true);
}

} // namespace plink
