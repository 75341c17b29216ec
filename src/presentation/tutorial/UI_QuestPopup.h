#pragma once

#include "engine/scene/Component.h"
#include "presentation/tutorial/TutorialQuestEnum.h"

namespace plink {

class Text;
class UI_RewardItem;

// Announces a tutorial quest and its reward, or reports it complete. However a report is closed, the next quest starts.
class UI_QuestPopup : public Component {
public:
    static void Build(SceneObject& root);

    // A true rewardType is Rudar, and false Gems.
    void SetupTextFor(TutorialQuestEnum questIndex, bool rewardType, int rewardAmount);
    void ConfirmButtonPress();

private:
    void OnDestroy() override;

    void LeadOn();

    Handle<Text> m_PopupTitleText, m_QuestTitleText, m_QuestDescriptionText;
    // Each holds its shield.
    Handle<SceneObject> m_QuestStarted, m_QuestComplete;
    Handle<UI_RewardItem> m_RewardItem;
    // The state that it was filled for, until it has led on from there.
    std::optional<TutorialQuestEnum> m_QuestEnum;
};

} // namespace plink
