/*
 * Builds the four-tab achievements layout and places its rows by calculation. A change of tab, a
 * sub-tab click or a collected quest ends in PopulateItems, which destroys the old rows, has
 * FillRows hand entries to new ones, places them, sizes the scroll content and then switches rows
 * on or off by position. Scrolling repeats just that last step. The selected tab index is kept
 * here, while the quest chain holds the chosen sub-tab.
 */
#include "screens/achievements/UI_Achievements.h"

#include "engine/core/Screen.h"
#include "engine/ui/kit/Kit.h"
#include "foundation/GlobalEvents.h"
#include "hud/panels/UI_Panel.h"
#include "hud/widgets/UI_Button.h"
#include "screens/achievements/Neighbours.h"
#include "screens/achievements/UI_Achievements_Item.h"
#include "screens/achievements/UI_QuestChainScript.h"

namespace plink {

using namespace achievements;

namespace {

constexpr int kDailyTab = int(AchievementTabEnum::DAILY);
constexpr int kAllTimeTab = int(AchievementTabEnum::ALL_TIME);
constexpr int kQuestTab = int(AchievementTabEnum::QUEST);
constexpr int kSeasonalTab = 3;

constexpr float kRowPitch = 200.0f;
constexpr float kScrollLengthPerRow = 230.0f;
constexpr float kScrollLengthOfQuestHead = 820.0f;
// In screen pixels, below the lower edge.
constexpr float kOffScreenMargin = 200.0f;

} // namespace

void UI_Achievements::Build(SceneObject& root) {
    auto& screen = root.Add<UI_Achievements>();
    const bool japanese = Preferences().GetLanguagePref() == LanguageEnum::JA;
    // In Japanese the prefix ends in a line break, which puts the time on a line of its own.
    screen.AddFrame(Localised("ACHIEVEMENT_DAILYQUEST_RESET") + (japanese ? "\n" : ""))
        .OnClick({UI_Panel::Instance(), &UI_Panel::OnCloseBtnClicked});
    screen.m_ScrollRect->OnScrolled.Add(&screen, &UI_Achievements::ShowRowsOnScreen);

    const auto addTab = [&](int index, const std::string& name, const std::string& label) {
        screen.AddTabButton(index, name + "Tab", label).OnClick({&screen, [&screen, index] {
                                                                     screen.OnClickTab(index);
                                                                 }});
        screen.m_TabContainers[index] = kit::AddGroup({*screen.m_ScrollRect->m_Content, name + "Page"});
    };
    addTab(kDailyTab, "Daily", Localised("MENU_ACHIEVEMENTS_TAB_DAILY"));
    addTab(kAllTimeTab, "AllTime", Localised("MENU_ACHIEVEMENTS_TAB_ALLTIME"));
    addTab(kQuestTab, "Quest", Localised("MENU_ACHIEVEMENTS_TAB_QUEST"));
    addTab(kSeasonalTab, "Seasonal", Localised("MENU_ACHIEVEMENTS_TAB_SEASONAL"));

    screen.m_QuestHead = screen.AddQuestHead(*screen.m_TabContainers[kQuestTab]);
    screen.m_QuestChain->m_TabNormalQuest->OnClick(
        {&screen, [&screen] { screen.OnClickQuestTabs(kNormalQuestsSubTab); }});
    screen.m_QuestChain->m_TabStoryQuest->OnClick(
        {&screen, [&screen] { screen.OnClickQuestTabs(kStoryQuestsSubTab); }});
}

void UI_Achievements::OnEnable() {
    AchievementsScreen::OnEnable();
    GlobalEvents::OnQuestCollected.Add(this, &UI_Achievements::RearrangeQuestBars);
    m_ScrollRect->SetVerticalPosition(1.0f);
    ShowRowsOnScreen();
}

void UI_Achievements::OnDisable() {
    AchievementsScreen::OnDisable();
    GlobalEvents::OnQuestCollected.RemoveAll(this);
}

void UI_Achievements::OnClickTab(int index) {
    PlayCue(&SoundMusicManager::PlayUISelect);
    // The exchange returns the previous index, so a click on the tab already shown plays its sound
    // but keeps the rows and the scroll position.
    if (std::exchange(m_SelectedTabIndex, index) != index)
        ShowSelectedTab(index);
}

void UI_Achievements::ShowSelectedTab(int index) {
    ResetCategoryStates(index);
    for (int tab = 0; tab < kTabCount; ++tab)
        Show(m_TabContainers[tab], tab == index);
    m_ScrollRect->SetVerticalPosition(1.0f);
    PopulateItems(index);
}

void UI_Achievements::SetQuestSubTab(int whichTab) {
    m_QuestChain->m_SelectedTab = whichTab;
}

void UI_Achievements::OnClickQuestTabs(int subTab) {
    m_QuestChain->SetTabSelected(subTab);
    RearrangeQuestBars();
}

void UI_Achievements::RearrangeQuestBars() {
    PopulateItems(kQuestTab);
}

void UI_Achievements::PopulateItems(int index) {
    for (const auto& row : std::exchange(m_AchievementItems, {})) {
        row->Hide();
        row->Owner().Destroy();
    }
    FillRows(AchievementTabEnum(index), [&](int /*place*/) -> UI_Achievements_Item& {
        return *m_AchievementItems.emplace_back(UI_Achievements_Item::Create(m_TabContainers[index]->Owner()));
    });

    const bool normalQuests = index == kQuestTab && m_QuestChain->m_SelectedTab == kNormalQuestsSubTab;
    const float top = index == kQuestTab ? m_QuestHead->Size().y + kit::kGap : 0.0f;
    for (int place = 0; place < std::ssize(m_AchievementItems); ++place) {
        UI_Achievements_Item& row = *m_AchievementItems[place];
        // Places lie half a pitch in from the top: without a quest head, place 0 is at -100 and
        // place 1 at -300. On the quest tab all rows move down by the head's height plus the gap.
        row.Owner().GetWidget()->SetAnchoredY(-top - kRowPitch * (float(place) + 0.5f));
        // The place in the list doubles as the quest's slot here, and is used so for the normal
        // sub-tab alone. Clearing the flag makes the entrance play once for each change.
        if (normalQuests && Account().HasQuestChanged(place)) {
            row.PlayEntrance();
            Account().SetQuestChanged(place, false);
        }
    }
    ResizeScrollRect(index);
    ShowRowsOnScreen();
}

void UI_Achievements::ResizeScrollRect(int index) {
    // Three rows give 690, or 1510 on the quest tab with its head.
    m_ScrollRect->m_Content->SetHeight(kScrollLengthPerRow * float(m_AchievementItems.size()) +
                                       (index == kQuestTab ? kScrollLengthOfQuestHead : 0.0f));
}

void UI_Achievements::ShowRowsOnScreen() {
    if (m_SelectedTabIndex == kDailyTab)
        return;
    // Positions are read right after rows were added and the content resized, so the layout must
    // be brought up to date first.
    m_ScrollRect->m_Content->UpdateLayout();
    for (const auto& row : m_AchievementItems) {
        const float y = row->Owner().Position().y;
        // A row stays on until it is 200 pixels below the screen's lower edge. At the top it goes
        // as soon as its position reaches the screen height.
        Show(row, y > -kOffScreenMargin && y < Screen::Size().y);
    }
}

} // namespace plink
