#pragma once

#include "engine/scene/Component.h"
#include "screens/achievements/AchievementTabEnum.h"

#include <array>

namespace plink {

class Animator;
class Text;
class UI_Button;
namespace kit {
class Spot;
}

// The head of the quest tab. It shows the days of the quest chain, the countdown to the next one and the button for
// the chain's reward, and below them the two sub-tabs, whose presses the screen binds.
class UI_QuestChainScript : public Component {
public:
    // Wants a band of kFit height, which is the same in every state.
    static UI_QuestChainScript& Add(const kit::Spot& spot);

    // Forgets which sub-tab was chosen last.
    void Init() { m_LastSelectedTab = -1; }
    void SetTabSelected(int tab);
    void UpdateUI();
    void CreateQuestRewardPopup();

    Handle<UI_Button> m_TabNormalQuest, m_TabStoryQuest;
    int m_SelectedTab = kNormalQuestsSubTab;
    int m_LastSelectedTab = -1;

private:
    static constexpr int kLongestChain = 5;

    struct Day {
        Handle<SceneObject> slot;
        Handle<SceneObject> tick;
    };

    void OnEnable() override;
    void OnDisable() override;

    void AddDays(const kit::Spot& spot);
    void AddStatus(const kit::Spot& spot);
    void ShowSelectedTab();

    std::array<Day, kLongestChain> m_Days;
    Handle<UI_Button> m_CollectButton;
    Handle<Animator> m_CollectAnimator;
    // Each takes the button's place while it is shown.
    Handle<Text> m_QuestClaimed, m_QuestChainComplete;
};

} // namespace plink
