#pragma once

#include "economy/story/StoryQuestModule.h"
#include "foundation/Singleton.h"

#include <array>
#include <deque>
#include <string_view>
#include <vector>

namespace plink {

// Holds the story lines and the rules by which each may start. The player's place in a line is a stage number on the
// player record: 0 before the line has begun.
class StoryEventsManager : public Singleton<StoryEventsManager> {
public:
    // In the order in which the quest button tries them.
    static constexpr std::array kLines{0, 1, 2, 3, 4, 6, 7};

    void LoadStoryLines(std::string_view tableName);

    // Null before the line has begun, past its last stage, and for a line that does not exist.
    const StoryQuestModule* GetCurrentStage(int line) const;
    // At its closing stage, or past its last one.
    bool IsLineFinished(int line) const;
    bool IsAnyTaskComplete() const;

    // Whether the line has not begun and its condition holds. If so, the trigger starts it, and the prompt has the
    // quest button show that it waits.
    bool CanTriggerQuest(int line) const;
    void TriggerQuest(int line) const;
    void TriggerQuestPrompt(int line) const;
    void TriggerHQLevelRelatedPrompts() const;

    bool CanTriggerQuest0() const { return CanTriggerQuest(0); }
    bool CanTriggerQuest1() const { return CanTriggerQuest(1); }
    bool CanTriggerQuest2() const { return CanTriggerQuest(2); }
    bool CanTriggerQuest3() const { return CanTriggerQuest(3); }
    bool CanTriggerQuest4() const { return CanTriggerQuest(4); }
    bool CanTriggerQuest6() const { return CanTriggerQuest(6); }
    bool CanTriggerQuest7() const { return CanTriggerQuest(7); }
    void TriggerQuest0() const { TriggerQuest(0); }
    void TriggerQuest1() const { TriggerQuest(1); }
    void TriggerQuest2() const { TriggerQuest(2); }
    void TriggerQuest3() const { TriggerQuest(3); }
    void TriggerQuest4() const { TriggerQuest(4); }
    void TriggerQuest6() const { TriggerQuest(6); }
    void TriggerQuest7() const { TriggerQuest(7); }
    void TriggerQuest0Prompt() const { TriggerQuestPrompt(0); }
    void TriggerQuest1Prompt() const { TriggerQuestPrompt(1); }
    void TriggerQuest2Prompt() const { TriggerQuestPrompt(2); }
    void TriggerQuest3Prompt() const { TriggerQuestPrompt(3); }
    void TriggerQuest4Prompt() const { TriggerQuestPrompt(4); }
    void TriggerQuest6Prompt() const { TriggerQuestPrompt(6); }
    void TriggerQuest7Prompt() const { TriggerQuestPrompt(7); }

    // The first stage of each line; null where there is no such line.
    std::vector<const StoryQuestModule*> m_StoryQuestList;
    int m_Quest1TriggerLevel = 280;
    int m_Quest2TriggerLevel = 400;
    int m_Quest3TriggerLevel = 250;
    int m_Quest4TriggerLevel = 9999999;
    int m_Quest6TriggerLevel = 100;
    int m_Quest7TriggerLevel = 150;

private:
    void OnEnable() override;
    void OnDisable() override;

    void HandleStoryQuestTrigger(int storyquestId);
    void HandleAchievementProgress(const std::string& achievementID, int progressIncrement);
    void HandleDialogueComplete(int dialogueType);
    const StoryQuestModule* GetFirstStage(int line) const;

    std::deque<StoryQuestModule> m_Stages;
    int m_RuntimePiratesKilled = 0;
};

} // namespace plink
