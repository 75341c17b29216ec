/*
 * Builds the story lines from a table, finds where the player stands in each, and starts a line
 * when its condition holds. Each table row becomes a stage, and pointers link the stages of a line
 * into a chain that is searched by the player's stored stage number. Starting goes through a
 * global event: TriggerQuest sends it, and the handler added in OnEnable stores the first stage
 * and plays its dialogue. When a dialogue ends, its type decides which message or panel follows.
 */
#include "economy/story/StoryEventsManager.h"

#include "economy/Neighbours.h"
#include "economy/TableRow.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/text/Global_Localisation.h"
#include "hud/panels/PopupQueue.h"
#include "hud/panels/UI_Panel.h"
#include "screens/account/UI_Register.h"

namespace plink {

using namespace economy;

namespace {

constexpr const char* kPirateShotDown = "PIRATE_SHOTDOWN";

StoryQuestModule ReadStage(TableRow& row) {
    StoryQuestModule stage;
    stage.m_StoryQuestIndexSlot = std::clamp(row.NextInt(), 0, kStoredStorySlots - 1);
    stage.m_QuestNameLocalizationStringID = row.NextText();
    stage.m_QuestDescriptionLocalizationStringID = row.NextText();
    stage.m_SpriteIconName = row.NextText();
    // A closing row is read no further, so its condition, reward and dialogues keep their
    // defaults.
    stage.m_IsEndOfStory = row.Accept("END_OF_STORY");
    if (stage.m_IsEndOfStory)
        return stage;

    stage.m_QuestCompleteCondition = row.NextEnum<StoryQuestCondition>();
    // One column holds either a troop type or a building type, and the condition read just before
    // decides which. It is read even for conditions that use neither, which keeps the later
    // columns in step.
    if (stage.m_QuestCompleteCondition == StoryQuestCondition::TROOPTYPEBUILT)
        stage.m_QuestConditionTroopType = row.NextEnum<PlinkTroopType>();
    else
        stage.m_QuestConditionBuildingType = row.NextEnum<PlinkBuildingType>();
    stage.m_QuestCompleteRequiredValue = row.NextInt();
    stage.m_RewardType = row.NextEnum<RewardTypeEnum>();
    stage.m_RewardQuantity = row.NextInt();
    stage.m_StartStoryDialogue = row.NextText();
    stage.m_StartDialogueType = row.NextInt();
    stage.m_EndStoryDialogue = row.NextText();
    return stage;
}

int StageNumber(int line) {
    const std::vector<int>& stages = Account().m_UserData.m_CurrentActiveStoryQuests;
    // The player's list may be shorter than the number of lines, since StoreStage grows it on
    // demand. A missing entry reads as 0, the same as a line that has not begun.
    return line >= 0 && line < std::ssize(stages) ? stages[line] : 0;
}

// Asks the preference store, which answers before the player has loaded too.
bool HasBegun(int line) {
    return Preferences().GetCurrentStoryActiveQuestIndex(line) != 0;
}

void OpenRegistrationNow() {
    if (auto* panel = UI_Panel::Open<UI_Register>(PanelEnum::UI_Register))
        panel->Tutorial();
    else
        Logging::LogError("Failed to create UI_Register panel!");
}

void OpenRegistration() {
    PopupQueue::Show("registration", &OpenRegistrationNow);
}

} // namespace

void StoryEventsManager::OnEnable() {
    RegisterInstance();
    GlobalEvents::OnStoryQuestTriggered.Add(this, &StoryEventsManager::HandleStoryQuestTrigger);
    GlobalEvents::OnAchievementProgress.Add(this, &StoryEventsManager::HandleAchievementProgress);
    GlobalEvents::OnDialogueComplete.Add(this, &StoryEventsManager::HandleDialogueComplete);
}

void StoryEventsManager::OnDisable() {
    GlobalEvents::OnStoryQuestTriggered.RemoveAll(this);
    GlobalEvents::OnAchievementProgress.RemoveAll(this);
    GlobalEvents::OnDialogueComplete.RemoveAll(this);
}

void StoryEventsManager::LoadStoryLines(std::string_view tableName) {
    // This destroys the old stages, so stage pointers handed out earlier must not be kept across a
    // reload.
    m_Stages.clear();
    m_StoryQuestList.assign(kStoredStorySlots, nullptr);
    std::array<StoryQuestModule*, kStoredStorySlots> lastStages{};
    for (TableRow& row : TableRow::Load(tableName)) {
        // A deque leaves its elements in place when it grows at the end, so the pointers taken
        // here stay valid. A vector could move the stages and break the chains.
        StoryQuestModule& stage = m_Stages.emplace_back(ReadStage(row));
        if (StoryQuestModule* previous = std::exchange(lastStages[stage.m_StoryQuestIndexSlot], &stage)) {
            stage.m_QuestStage = previous->m_QuestStage + 1;
            previous->m_NextQuest = &stage;
        } else {
            m_StoryQuestList[stage.m_StoryQuestIndexSlot] = &stage;
        }
    }
}

// --- Where the player stands

const StoryQuestModule* StoryEventsManager::GetFirstStage(int line) const {
    return line >= 0 && line < std::ssize(m_StoryQuestList) ? m_StoryQuestList[line] : nullptr;
}

const StoryQuestModule* StoryEventsManager::GetCurrentStage(int line) const {
    const int number = StageNumber(line);
    const StoryQuestModule* stage = GetFirstStage(line);
    // Stages count from 1, so the number 0 matches none and the walk ends at null. So does 4 in a
    // line of three stages.
    while (stage && stage->m_QuestStage != number)
        stage = stage->m_NextQuest;
    return stage;
}

bool StoryEventsManager::IsLineFinished(int line) const {
    // A null current stage can also mean that the line has not begun, so that case is ruled out
    // first.
    if (!GetFirstStage(line) || StageNumber(line) <= 0)
        return false;
    const StoryQuestModule* stage = GetCurrentStage(line);
    return !stage || stage->m_IsEndOfStory;
}

bool StoryEventsManager::IsAnyTaskComplete() const {
    for (int line = 0; line < std::ssize(m_StoryQuestList); ++line) {
        if (const StoryQuestModule* stage = GetCurrentStage(line); stage && stage->IsQuestComplete())
            return true;
    }
    return false;
}

// --- Starting a line

bool StoryEventsManager::CanTriggerQuest(int line) const {
    if (!GetFirstStage(line) || HasBegun(line))
        return false;
    const int level = Account().GetHQLevel();
    switch (line) {
    case 0:
        return Preferences().GetAchievementProgress(kPirateShotDown) > 0;
    case 1:
        return level >= m_Quest1TriggerLevel;
    case 2:
        return level >= m_Quest2TriggerLevel && m_RuntimePiratesKilled > 0;
    case 3:
        return level >= m_Quest3TriggerLevel;
    case 4:
        return level >= m_Quest4TriggerLevel;
    case 6:
        return level >= m_Quest6TriggerLevel;
    case 7:
        return level >= m_Quest7TriggerLevel;
    default:
        return false;
    }
}

void StoryEventsManager::TriggerQuest(int line) const {
    // The handler checks only that the line exists and has not begun, so the level and pirate
    // conditions must be tested before the event is sent.
    if (CanTriggerQuest(line))
        GlobalEvents::SendStoryQuestTriggered(line);
}

void StoryEventsManager::TriggerQuestPrompt(int line) const {
    if (CanTriggerQuest(line))
        GlobalEvents::SendQuestUpdated();
}

void StoryEventsManager::TriggerHQLevelRelatedPrompts() const {
    for (const int line : {1, 3, 4, 6, 7})
        TriggerQuestPrompt(line);
}

void StoryEventsManager::HandleStoryQuestTrigger(int storyquestId) {
    const StoryQuestModule* first = GetFirstStage(storyquestId);
    // Without this test, a repeated event would put the player back at the first stage.
    if (!first || HasBegun(storyquestId))
        return;
    first->RegisterStoryQuestToUserData();
    first->PlayStartingDialogue();
}

void StoryEventsManager::HandleAchievementProgress(const std::string& achievementID, int /*progressIncrement*/) {
    if (achievementID == kPirateShotDown)
        ++m_RuntimePiratesKilled;
}

void StoryEventsManager::HandleDialogueComplete(int dialogueType) {
    if (dialogueType == StoryQuestModule::kQuestAddedDialogue) {
        ShowMessage(Global_Localisation::GetText("QUEST_ADDED"), false);
        GlobalEvents::SendQuestUpdated();
    } else if (dialogueType == StoryQuestModule::kQuestCompletedDialogue) {
        ShowMessage(Global_Localisation::GetText("QUEST_COMPLETED"), false);
    } else if (dialogueType == StoryQuestModule::kRegistrationDialogue) {
        OpenRegistration();
    }
}

} // namespace plink
