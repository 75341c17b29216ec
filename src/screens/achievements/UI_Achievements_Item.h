#pragma once

#include "economy/rewards/RewardTypeEnum.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace plink {

class Animator;
class Image;
class PlinkNumber;
class Text;
class UI_AchievementStar;
class UI_Button;
struct AchievementsData;
struct DailyAchievementsData;
struct QuestData;
struct QuestProgress;
struct StoryQuestModule;

enum class AchievementType { NONE = -1, DAILY, ALLTIME, QUEST, STORYQUEST };

// The row of the achievements screens. It shows a daily, an all-time category, a quest or a story stage, and can be
// given another entry of any kind at any time. Its button pays the reward, stores that and tells the rest of the game
// (UI_Achievements_Item_Collect.cpp). The row's object is named after its entry.
class UI_Achievements_Item : public Component {
public:
    static constexpr float kHeight = 192.0f;

    // A new row, hidden until it is given an entry.
    static UI_Achievements_Item& Create(SceneObject& parent);

    void Initialise(const DailyAchievementsData& data);
    void Initialise(const AchievementsData& data);
    void Initialise(const QuestData& data);
    void Initialise(const StoryQuestModule& module);
    void Hide();
    // Draws the eye to a new entry.
    void PlayEntrance();

    // Clamped to 0..1.
    void SetProgress(float progress);
    // Makes the button ready exactly when the entry can be collected.
    void EvaluateButton();
    void OnCollectClicked();

    // The entries that move while their row is shown: the Rudar earned, the time played and the dailies collected.
    void SetupRudar() { RedrawProgress(); }
    void SetupTimeSpent() { RedrawProgress(); }
    void HandleOneDailyAchievementCollected() { RedrawProgress(); }

private:
    static void Build(SceneObject& root);

    void OnEnable() override;
    void OnDisable() override { ResetRegisteredEvents(); }

    // The manager makes its records anew each day and at a recovery, so the row keeps only the id.
    DailyAchievementsData& Daily() const;
    AchievementsData& Category() const;
    const QuestData& Quest() const;
    QuestProgress GetProgress() const;
    // For good, or for today.
    bool IsCleared() const;

    void Begin(AchievementType type, const std::string& id);
    void RegisterEvents();
    void ResetRegisteredEvents();
    void HandleAchievementRudarEarnedProgress(const std::string& achievementCategoryID, const PlinkNumber& rudarEarned);
    void HandleDailyAchievementTimeSpentProgress() { SetupTimeSpent(); }

    void Redraw();
    void RedrawProgress();
    void ShowDaily();
    void ShowCategory();
    void ShowQuest();
    void ShowStoryStage();
    void ShowReward(RewardTypeEnum type, const std::string& amount, const std::string& itemID = {});
    void ChangeIconAndTextColors(Color iconColor, Color textColor);

    void CollectDaily();
    void CollectCategoryStage();
    void CollectQuest();
    void CollectStoryStage();

    Handle<Image> m_Card;
    Handle<Image> m_AchievementIcon;
    // Earned by a category's last stage.
    Handle<UI_AchievementStar> m_Star;
    Handle<Text> m_AchievementTitle;
    Handle<Image> m_ProgressBar;
    Handle<Image> m_ProgressFill;
    Handle<Text> m_ProgressText;
    Handle<UI_Button> m_CollectButton;
    Handle<Text> m_CollectText;
    Handle<Image> m_RewardIcon;
    Handle<Text> m_RewardText;
    Handle<Animator> m_Entrance;

    AchievementType m_AchievementType = AchievementType::NONE;
    std::string m_EntryID;
    const StoryQuestModule* m_StoryQuestModule = nullptr;
};

} // namespace plink
