#pragma once

#include "screens/achievements/AchievementsScreen.h"

#include <array>

namespace plink {

// The earlier layout of the achievements screen, which nothing in play opens; see UI_AchievementsNew. It has a fourth,
// seasonal tab without entries, makes its rows anew for every list, and keeps those off the screen switched off.
class UI_Achievements : public AchievementsScreen {
public:
    static void Build(SceneObject& root);

    // Shows the present tab as chosen, whatever the argument.
    void Initialise(int /*whichTab*/) { ShowTabChosen(m_SelectedTabIndex); }
    // The values of AchievementTabEnum, and 3 for the seasonal tab.
    void OnClickTab(int index);
    // Without sound, and without showing it until the next list.
    void SetQuestSubTab(int whichTab);
    // Makes the quest list anew.
    void RearrangeQuestBars();

private:
    static constexpr int kTabCount = 4;

    void OnEnable() override;
    void OnStart() override { ShowSelectedTab(m_SelectedTabIndex); }
    void OnDisable() override;

    void OnClickQuestTabs(int subTab);
    void ShowSelectedTab(int index);
    void ResetCategoryStates(int index) { ShowTabChosen(index); }
    void PopulateItems(int index);
    void ResizeScrollRect(int index);
    void ShowRowsOnScreen();

    std::array<Handle<Widget>, kTabCount> m_TabContainers;
    Handle<Widget> m_QuestHead;
    std::vector<Handle<UI_Achievements_Item>> m_AchievementItems;
    int m_SelectedTabIndex = 0;
};

} // namespace plink
