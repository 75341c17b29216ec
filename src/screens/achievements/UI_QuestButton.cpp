/*
 * Keeps the HUD's quest button in step with the tutorial, the quests and the dailies. Game events
 * lead to CheckQuestProgress, which first chooses one of three states and then draws it. The press
 * handler acts on the state chosen last and does not work it out again. A flag for a new story
 * task is raised by a finished dialogue and influences state, mark and destination until a press
 * opens the achievements screen.
 */
#include "screens/achievements/UI_QuestButton.h"

#include "engine/assets/Pictures.h"
#include "foundation/GlobalEvents.h"
#include "hud/HudViews.h"
#include "hud/panels/UI_Transition_Interface.h"
#include "presentation/tutorial/TutorialManager.h"
#include "screens/achievements/AchievementTabEnum.h"
#include "screens/achievements/Neighbours.h"

namespace plink {

using namespace achievements;

namespace {

// The daily that counts the others stands for the whole set: its flag becomes 1 when its own
// reward is collected, not when it is merely reached.
bool IsEveryDailyCollected() {
    return Preferences().GetDailyAchievementCleared(DailyAchievementsData::kAllOthers) == 1;
}

} // namespace

void UI_QuestButton::Build(SceneObject& root) {
    using namespace kit;
    constexpr float kSize = PlayerUIManager::kHotButtonSize;
    auto& questButton = root.Add<UI_QuestButton>();
    auto& button = AddRoundButton<UI_Button>(Spot::On(root, At::Center(kSize, kSize)), ButtonColor::Gold,
                                             "UI/UIAssets/UI_ICON_DAILY");
    button.OnClick({&questButton, &UI_QuestButton::OnClick});
    questButton.m_QuestIcon = button.Icon();
    questButton.m_QuestStage = UI_TextmeshWithUnderlay::On(
        AddLabel({root, "Caption", At::BottomCenter(176, 44).Moved(0, -kGap)}, kOverIslandSmall.OneLine()));
    questButton.m_NotificationIcon = hud::AddMark(button).Get<Image>();
}

// Adding and removing both walk this one list, so a new event needs a single line here and cannot
// be left behind at destruction. It is a template because the handlers take different arguments.
template <class Visitor>
void UI_QuestButton::ForEachSubscription(Visitor visit) {
    using Self = UI_QuestButton;
    visit(GlobalEvents::OnPlayerDataLoaded, &Self::HandlePlayerDataLoaded);
    visit(GlobalEvents::OnTutorialStageComplete, &Self::HandleTutorialStageComplete);
    visit(GlobalEvents::OnDailyAchievementCompleted, &Self::EvaluateDailyButtonStateAndNotificationIcon);
    visit(GlobalEvents::OnDailyAchievementProgress, &Self::HandleDailyAchievementProgress);
    visit(GlobalEvents::OnAllDailyAchievementCleared, &Self::HandleAchievementStateChanged);
    visit(GlobalEvents::OnQuestComplete, &Self::EvaluateQuestButtonStateAndNotificationIcon);
    visit(GlobalEvents::OnQuestCollected, &Self::HandleAchievementStateChanged);
    visit(GlobalEvents::OnQuestUpdated, &Self::HandleQuestUpdated);
    visit(GlobalEvents::OnDialogueComplete, &Self::HandleDialogueComplete);
    visit(GlobalEvents::OnHQLevelChanged, &Self::CheckQuestProgress);
    visit(GlobalEvents::OnConfirmBuilding, &Self::CheckQuestProgress);
}

void UI_QuestButton::OnStart() {
    ForEachSubscription([this](const auto& event, auto handler) { event.Add(this, handler); });
    // The player's data may have been loaded before this button subscribed, so the handler is
    // called directly in that case.
    if (IsPlayerReady())
        HandlePlayerDataLoaded(Account().m_UserData);
}

void UI_QuestButton::OnDestroy() {
    ForEachSubscription([this](const auto& event, auto handler) { event.Remove(this, handler); });
}

void UI_QuestButton::HandlePlayerDataLoaded(UserData& /*myData*/) {
    CheckQuestProgress();
    Story().TriggerHQLevelRelatedPrompts();
}

void UI_QuestButton::EvaluateDailyButtonStateAndNotificationIcon() {
    // A waiting quest outranks the dailies in EvaluateButtonState, so a completed daily would not
    // change the face while one waits.
    if (!Achievements().ShouldActivateQuestNotification())
        CheckQuestProgress();
}

// That daily takes a step whenever another is collected.
void UI_QuestButton::HandleDailyAchievementProgress(const std::string& achievementID) {
    if (achievementID == DailyAchievementsData::kAllOthers)
        CheckQuestProgress();
}

void UI_QuestButton::HandleQuestUpdated() {
    // During the tutorial the button does not offer itself as the new anchor.
    if (m_ButtonState != QuestButtonState::TUTORIAL)
        GlobalEvents::SendNewClickHereAnchor(Owner());
}

void UI_QuestButton::HandleDialogueComplete(int dialogueType) {
    if (dialogueType != StoryQuestModule::kQuestAddedDialogue)
        return;
    // Set before the check, because both the state and the notification mark depend on it.
    m_NewTask = true;
    CheckQuestProgress();
}

void UI_QuestButton::CheckQuestProgress() {
    EvaluateButtonState();
    UpdateButtonText();
}

// The order of the tests is the order of precedence: tutorial, then quests and stories, then
// dailies. The last branch gives QUEST only when no daily waits and the whole set has been
// collected. If no daily waits but the set's own reward is still uncollected, the button stays on
// DAILY. HasInstance comes first so that the manager is not asked for when there is none.
void UI_QuestButton::EvaluateButtonState() {
    using enum QuestButtonState;
    if (TutorialManager::HasInstance() && TutorialManager::Instance()->IsTutorialInProgress())
        m_ButtonState = TUTORIAL;
    else if (Story().CanTriggerQuest0() || Story().CanTriggerQuest1() || Story().CanTriggerQuest2() || m_NewTask ||
             Achievements().ShouldActivateQuestNotification())
        m_ButtonState = QUEST;
    else
        m_ButtonState = !Achievements().ShouldActivateDailyNotification() && IsEveryDailyCollected() ? QUEST : DAILY;
}

// Draws m_ButtonState as it stands, so after a change EvaluateButtonState must run first;
// CheckQuestProgress keeps that order.
void UI_QuestButton::UpdateButtonText() {
    switch (m_ButtonState) {
    case QuestButtonState::DAILY:
        Show(m_NotificationIcon, Achievements().ShouldActivateDailyNotification());
        // The empty override takes away the quest picture that the QUEST state puts on the same
        // icon.
        m_QuestIcon->SetOverridePicture({});
        m_QuestStage->SetText(Localised("DAILY_QUEST"));
        break;
    case QuestButtonState::QUEST:
        Show(m_NotificationIcon, m_NewTask || Achievements().ShouldActivateQuestNotification());
        m_QuestIcon->SetOverridePicture(Pictures::Find("UI/UIAssets/UI_ICON_QUEST"));
        m_QuestStage->SetText(Localised("MENU_ACHIEVEMENTS_TAB_QUEST"));
        break;
    case QuestButtonState::TUTORIAL:
        // The stored count starts at zero and the caption at one: a value of 2 is shown as "3 /
        // 6". The icon and the mark are left as they were.
        m_QuestStage->SetText(
            Strings::Format("{0} / {1}", PlayerPreference::GetTutorialStarted() + 1, m_QuestStageMaxInt));
        break;
    }
}

void UI_QuestButton::OnClick() {
    if (m_ButtonState == QuestButtonState::TUTORIAL) {
        GlobalEvents::SendTutorialButtonClicked();
        return;
    }
    // The first line in kLines that can start takes the press. The method then returns, so no
    // screen opens, and m_NewTask and the mark keep their values for a later press.
    for (const int line : StoryEventsManager::kLines) {
        if (Story().CanTriggerQuest(line)) {
            Story().TriggerQuest(line);
            return;
        }
    }

    Show(m_NotificationIcon, false);
    UI_Transition_Interface& screens = *UI_Transition_Interface::Instance();
    // Story tasks go first and open their own sub-tab, even when an ordinary quest waits too.
    // Without one, the state that gave the button its face also picks the tab.
    if (m_NewTask || Story().IsAnyTaskComplete())
        screens.LoadAchievementWithSubTab(int(AchievementTabEnum::QUEST), kStoryQuestsSubTab);
    else if (m_ButtonState == QuestButtonState::QUEST)
        screens.LoadAchievement(int(AchievementTabEnum::QUEST));
    else
        screens.LoadAchievement(int(AchievementTabEnum::DAILY));
    // Cleared only now, because the choice of screen above still needs it.
    m_NewTask = false;
}

} // namespace plink
