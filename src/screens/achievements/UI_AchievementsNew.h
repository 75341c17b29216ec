#pragma once

#include "screens/achievements/AchievementsScreen.h"

namespace plink {

// The screen of dailies, quests and all-time achievements. It keeps its rows and gives them new entries as the tabs
// change. UI_Transition_Interface opens it.
class UI_AchievementsNew : public AchievementsScreen {
public:
    static void Build(SceneObject& root);

    // Turns to that AchievementTabEnum, also on a screen that is open. A sub-tab below 0 means the normal quests.
    void Init(int whichTab, int subTab);
    void OnTabButtonClicked(AchievementTabEnum tab);
    void OnQuestSubTabClicked(int subtab);
    void RefreshQuestTab();
    void CloseAchievementPanel();

private:
    // A column that the scroll view can take, with every row that it has ever needed.
    struct List {
        Handle<Widget> content;
        std::vector<Handle<UI_Achievements_Item>> rows;
    };

    void OnEnable() override;
    void OnDisable() override;

    // Calls visit(event, handler) for each event that the screen follows.
    template <class Visitor>
    void ForEachSubscription(Visitor visit);
    void HandleAchievementCollected() { m_AchievementCollected = true; }
    void Fill(List& list, AchievementTabEnum tab);

    // The dailies and the all-time categories share one.
    List m_AchievementList, m_QuestList;
    AchievementTabEnum m_LastTabSelected = AchievementTabEnum::NONE;
    bool m_AchievementCollected = false;
};

} // namespace plink
