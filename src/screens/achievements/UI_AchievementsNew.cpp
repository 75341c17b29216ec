/*
 * Runs the achievements screen with rows that are kept and refilled. Two lists share one scroll
 * view: dailies and all-time categories take turns in the first, and the quests with their head
 * have the second. A change of tab swaps the scroll view's content and fills the list, for the
 * quests by way of the sub-tab, with FillRows of the base class handing out the entries. Something
 * collected while the screen is enabled sets a flag, which OnDisable turns into one call to the
 * HUD.
 */
#include "screens/achievements/UI_AchievementsNew.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/kit/Kit.h"
#include "foundation/GlobalEvents.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/UI_Panel.h"
#include "hud/widgets/UI_Button.h"
#include "screens/achievements/Neighbours.h"
#include "screens/achievements/UI_Achievements_Item.h"
#include "screens/achievements/UI_QuestChainScript.h"

namespace plink {

using namespace achievements;
using enum AchievementTabEnum;

void UI_AchievementsNew::Build(SceneObject& root) {
    using namespace kit;
    auto& screen = root.Add<UI_AchievementsNew>();
    screen.AddFrame(Localised("ACHIEVEMENT_DAILYQUEST_RESET"))
        .OnClick({&screen, &UI_AchievementsNew::CloseAchievementPanel});
    if (Preferences().GetLanguagePref() == LanguageEnum::JA)
        screen.m_DailyAchievementsTimerText->SetFontSize(kCaption.size);

    const auto addTab = [&](AchievementTabEnum tab, std::string name, const std::string& label) {
        screen.AddTabButton(int(tab), std::move(name), label).OnClick({&screen, [&screen, tab] {
                                                                           screen.OnTabButtonClicked(tab);
                                                                       }});
    };
    addTab(DAILY, "DailyTab", Localised("MENU_ACHIEVEMENTS_TAB_DAILY"));
    addTab(QUEST, "QuestTab", Localised("MENU_ACHIEVEMENTS_TAB_QUEST"));
    addTab(ALL_TIME, "AllTimeTab", Localised("MENU_ACHIEVEMENTS_TAB_ALLTIME"));

    Widget& achievements = *screen.m_ScrollRect->m_Content;
    achievements.SetLayout(Layout::Column(kGap));
    achievements.SetHeight(kFit);
    screen.m_AchievementList.content = achievements;
    // The quest column hangs on the viewport, not inside the achievement column, so that either
    // can be hidden while the other serves as scroll content.
    screen.m_QuestList.content = AddColumn({*screen.m_ScrollRect->m_Viewport, "Quests", At::Top(kFit)});
    screen.AddQuestHead(*screen.m_QuestList.content);
    screen.m_QuestChain->m_TabNormalQuest->OnClick(
        {&screen, [&screen] { screen.OnQuestSubTabClicked(kNormalQuestsSubTab); }});
    screen.m_QuestChain->m_TabStoryQuest->OnClick(
        {&screen, [&screen] { screen.OnQuestSubTabClicked(kStoryQuestsSubTab); }});
}

// Adding and removing both walk this one list, so an event put in here is also given up on
// disabling. OnQuestCollected has two handlers, one to refill the quest rows and one to set the
// flag.
template <class Visitor>
void UI_AchievementsNew::ForEachSubscription(Visitor visit) {
    using Self = UI_AchievementsNew;
    visit(GlobalEvents::OnQuestCollected, &Self::RefreshQuestTab);
    visit(GlobalEvents::OnQuestCollected, &Self::HandleAchievementCollected);
    visit(GlobalEvents::OnAllTimeAchievementCollected, &Self::HandleAchievementCollected);
    visit(GlobalEvents::OnDailyAchievementCollected, &Self::HandleAchievementCollected);
    visit(GlobalEvents::OnAllDailyAchievementCleared, &Self::HandleAchievementCollected);
}

void UI_AchievementsNew::OnEnable() {
    AchievementsScreen::OnEnable();
    ForEachSubscription([this](const auto& event, auto handler) { event.Add(this, handler); });
}

// The HUD is told here, since the back key and a collected item close the screen without its button.
void UI_AchievementsNew::OnDisable() {
    AchievementsScreen::OnDisable();
    ForEachSubscription([this](const auto& event, auto handler) { event.Remove(this, handler); });
    // The exchange stands first so that the flag is cleared even during teardown, when the HUD
    // manager is not touched.
    if (std::exchange(m_AchievementCollected, false) && !Scenes::IsTearingDown())
        PlayerUIManager::Instance()->HandleAchievementClosed();
}

void UI_AchievementsNew::CloseAchievementPanel() {
    UI_Panel::Instance()->OnCloseBtnClicked();
}

void UI_AchievementsNew::Init(int whichTab, int subTab) {
    // Without this, OnTabButtonClicked would return early on an open screen that already shows the
    // wanted tab.
    m_LastTabSelected = NONE;
    m_QuestChain->Init();
    OnTabButtonClicked(AchievementTabEnum(whichTab));
    // The tab click has already asked for the normal quests, so a sub-tab of -1 needs nothing
    // more.
    if (m_LastTabSelected == QUEST && subTab >= 0)
        OnQuestSubTabClicked(subTab);
}

void UI_AchievementsNew::OnTabButtonClicked(AchievementTabEnum tab) {
    if (std::exchange(m_LastTabSelected, tab) == tab)
        return;
    ShowTabChosen(int(tab));
    Show(m_QuestList.content, tab == QUEST);
    Show(m_AchievementList.content, tab != QUEST);
    m_ScrollRect->m_Content = (tab == QUEST ? m_QuestList : m_AchievementList).content;
    if (tab == QUEST)
        OnQuestSubTabClicked(kNormalQuestsSubTab);
    else
        Fill(m_AchievementList, tab);
    m_ScrollRect->SetVerticalPosition(1.0f);
}

void UI_AchievementsNew::OnQuestSubTabClicked(int subtab) {
    if (subtab == m_QuestChain->m_LastSelectedTab)
        return;
    m_QuestChain->SetTabSelected(subtab);
    RefreshQuestTab();
}

void UI_AchievementsNew::RefreshQuestTab() {
    Fill(m_QuestList, QUEST);
}

void UI_AchievementsNew::Fill(List& list, AchievementTabEnum tab) {
    const int used = FillRows(tab, [&list](int index) -> UI_Achievements_Item& {
        // FillRows has to ask for indexes in rising order without gaps, as each call adds one row
        // at most. With 5 rows kept, a tab of 7 entries adds rows 5 and 6, and a later tab of 3
        // hides rows 3 to 6.
        if (index == std::ssize(list.rows))
            list.rows.push_back(UI_Achievements_Item::Create(list.content->Owner()));
        return *list.rows[index];
    });
    for (const auto& surplus : std::span(list.rows).subspan(used))
        surplus->Hide();
}

} // namespace plink
