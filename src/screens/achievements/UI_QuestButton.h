#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plink {

class Image;
class UI_TextmeshWithUnderlay;
class UserData;

enum class QuestButtonState { TUTORIAL, QUEST, DAILY };

// The HUD's way to quests and achievements. During the tutorial it counts the stages and reports its presses; after
// that it wears the face of whatever waits, and a press starts a story that is due or opens the achievements screen.
class UI_QuestButton : public Component {
public:
    static void Build(SceneObject& root);

    void EvaluateButtonState();
    // Draws the face of the state.
    void UpdateButtonText();
    // Both of the above.
    void CheckQuestProgress();
    void OnClick();

    QuestButtonState GetButtonState() const { return m_ButtonState; }

private:
    void OnStart() override;
    void OnDestroy() override;

    // Calls visit(event, handler) for each event that the button follows.
    template <class Visitor>
    void ForEachSubscription(Visitor visit);

    void HandlePlayerDataLoaded(UserData& myData);
    void HandleTutorialStageComplete(int /*stage*/) { CheckQuestProgress(); }
    void HandleAchievementStateChanged() { CheckQuestProgress(); }
    void EvaluateQuestButtonStateAndNotificationIcon() { CheckQuestProgress(); }
    void EvaluateDailyButtonStateAndNotificationIcon();
    void HandleDailyAchievementProgress(const std::string& achievementID);
    void HandleQuestUpdated();
    void HandleDialogueComplete(int dialogueType);

    Handle<Image> m_QuestIcon;
    Handle<Image> m_NotificationIcon;
    Handle<UI_TextmeshWithUnderlay> m_QuestStage;
    int m_QuestStageMaxInt = 6;
    // A story dialogue has added a task that the player has not looked at yet.
    bool m_NewTask = false;
    QuestButtonState m_ButtonState = QuestButtonState::DAILY;
};

} // namespace plink
