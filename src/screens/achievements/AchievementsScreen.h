#pragma once

#include "engine/scene/Component.h"
#include "screens/achievements/AchievementTabEnum.h"

#include <functional>
#include <string>
#include <vector>

namespace plink {

class ScrollView;
class Text;
class UI_Achievements_Item;
class UI_Button;
class UI_QuestChainScript;
class Widget;

// What the two layouts of the achievements screen share: the frame with its tabs and their badges, the countdown, the
// head of the quest tab, and which entries each tab lists in which order. Where the rows come from is up to each.
class AchievementsScreen : public Component {
protected:
    // Gives the row for that place in the list.
    using RowSource = std::function<UI_Achievements_Item&(int index)>;

    // --- For the builders

    // The panel with a scroll view, and no tabs yet. Returns the close button.
    UI_Button& AddFrame(const std::string& countdownPrefix);
    // The index is a value of AchievementTabEnum, or beyond those.
    UI_Button& AddTabButton(int index, std::string name, const std::string& label);
    // The quest chain and the notice for an empty list, as a column. Returns that.
    Widget& AddQuestHead(const Widget& parent);

    // --- While it is open

    void OnEnable() override;
    void OnDisable() override;

    // Shows the tab as chosen, with badges on the others where something waits. The first visit to the quests is
    // greeted with a dialogue.
    void ShowTabChosen(int index);
    // Gives each of the tab's entries to a row, and returns their number. The quest tab lists its chosen sub-tab.
    int FillRows(AchievementTabEnum tab, const RowSource& rowAt);

    Handle<ScrollView> m_ScrollRect;
    Handle<Text> m_DailyAchievementsTimerText;
    Handle<UI_QuestChainScript> m_QuestChain;

private:
    struct Tab {
        int index;
        Handle<UI_Button> button;
        Handle<SceneObject> notification;
    };

    // The story sub-tab's part of FillRows.
    int SetStoryQuestModule(const RowSource& rowAt);

    Handle<Widget> m_Frame;
    Handle<Widget> m_TabStrip;
    std::vector<Tab> m_Tabs;
    Handle<SceneObject> m_EmptyQuests;
};

} // namespace plink
