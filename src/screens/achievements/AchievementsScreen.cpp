/*
 * Supplies the parts of an achievements screen: frame, tabs, quest head and the filling of the
 * list. AddFrame has to come first, since AddTabButton adds to its strip, and AddQuestHead must
 * have run before the quest tab is filled. ShowTabChosen sets the looks for a chosen tab and
 * FillRows its content: it collects records from the managers, puts some of them in order and
 * hands each one to a row that the caller supplies.
 */
#include "screens/achievements/AchievementsScreen.h"

#include "hud/HudViews.h"
#include "player_data/preferences/PlayerPreference.h"
#include "presentation/dialogue/OpenDialogue.h"
#include "presentation/tutorial/TutorialManager.h"
#include "screens/achievements/Neighbours.h"
#include "screens/achievements/ResetCountdown.h"
#include "screens/achievements/UI_Achievements_Item.h"
#include "screens/achievements/UI_QuestChainScript.h"

namespace plink {

using namespace achievements;
using namespace kit;

namespace {

// Below it there is room for a floating message.
constexpr Placement kFrame = At::Fill().Inset(kScreenMargin, 104.0f, kScreenMargin, 136.0f);
// On a tall screen the frame keeps this much further from the notch and the lower edge.
constexpr float kTallInset = 130.0f;
constexpr float kTabLetterSize = 36.0f;
constexpr TextStyle kTabLabel = kOverIsland.Sized(kTabLetterSize).OneLine();
// Both styles use the same letter size, so a label does not grow or shrink when its tab is chosen.
constexpr TextStyle kChosenTabLabel = kHeading.Sized(kTabLetterSize).OneLine();

void RemoveTutorialPointer() {
    if (TutorialManager::HasInstance())
        TutorialManager::Instance()->DestroyTutorialClickHere();
}

// A state of 0 means that the lesson has not been given yet; it becomes 1 as soon as the dialogue
// has been opened.
void IntroduceQuestsOnce() {
    constexpr std::string_view kLesson = "questmenu";
    if (PlayerPreference::GetContextualTutorialState(kLesson) != 0)
        return;
    OpenDialogue("QuestMenuTutorialDialogue", 0);
    PlayerPreference::SetContextualTutorialState(kLesson, 1);
}

bool IsSomethingWaiting(AchievementTabEnum tab) {
    switch (tab) {
    case AchievementTabEnum::DAILY:
        return Achievements().ShouldActivateDailyNotification();
    case AchievementTabEnum::ALL_TIME:
        return Achievements().ShouldActivateAllTimeNotification();
    case AchievementTabEnum::QUEST:
        return Achievements().ShouldActivateQuestNotification();
    default:
        return false;
    }
}

// --- The lists. In the sorted ones, what can be collected comes first and what is over comes last.

template <class Record>
std::vector<const Record*> RecordsOf(const RecordMap<Record>& map) {
    // The pointers lead into the map that was passed in, so the list is meant to be used at once
    // and not kept.
    std::vector<const Record*> records;
    for (const auto& [id, record] : map)
        records.push_back(&record);
    return records;
}

std::vector<const AchievementsData*> CategoriesInOrder() {
    auto categories = RecordsOf(Achievements().GetAchievements());
    // The highest percentage comes first. Stable sorting keeps equal ones in the order of the map,
    // so they do not change places between two fillings.
    std::ranges::stable_sort(categories, std::greater(), &AchievementsData::GetCompletionPercentage);
    return categories;
}

std::vector<const QuestData*> ActiveQuests() {
    std::vector<const QuestData*> quests;
    // An id without a quest is left out, and the order of the user data is kept.
    for (const std::string& id : Account().m_UserData.m_CurrentActiveQuests)
        if (const QuestData* quest = Achievements().GetQuests().Find(id))
            quests.push_back(quest);
    return quests;
}

std::vector<const StoryQuestModule*> StoryStagesInOrder() {
    std::vector<const StoryQuestModule*> stages;
    for (int line = 0; line < std::ssize(Story().m_StoryQuestList); ++line)
        if (const StoryQuestModule* stage = Story().GetCurrentStage(line))
            stages.push_back(stage);
    std::ranges::stable_sort(stages, std::greater(), [](const StoryQuestModule* stage) {
        // A finished story gets -1, which is below any ratio from 0 up. Ratios of 0.4 and 1 and a
        // finished line thus come out as 1, 0.4, finished.
        return stage->m_IsEndOfStory ? -1.0f : stage->GetProgressionData().progressRatio;
    });
    return stages;
}

} // namespace

UI_Button& AchievementsScreen::AddFrame(const std::string& countdownPrefix) {
    const auto panel = AddPanel<UI_Button>(Owner(), kFrame, Localised("MENU_ACHIEVEMENTS_TITLE"));
    m_Frame = panel.frame;
    m_TabStrip = AddTabStrip({panel.body, "Tabs", At::Top(104)});
    m_DailyAchievementsTimerText = AddLabel({panel.body, "Countdown", At::Top(kFit)}, kBody.Sized(32));
    ResetCountdown::On(*m_DailyAchievementsTimerText, countdownPrefix);
    m_ScrollRect = AddScrollView({panel.body, "List"});
    return panel.close;
}

UI_Button& AchievementsScreen::AddTabButton(int index, std::string name, const std::string& label) {
    auto& button = AddTab<UI_Button>(*m_TabStrip, std::move(name), label);
    SceneObject& mark = hud::AddMark(button);
    mark.GetWidget()->SetAnchoredPosition({-kScreenMargin, 0.0f});
    // The index has to be the number of an AchievementTabEnum value, because ShowTabChosen casts
    // it back to find out whether something is waiting there.
    m_Tabs.push_back({index, button, mark});
    return button;
}

Widget& AchievementsScreen::AddQuestHead(const Widget& parent) {
    Widget& head = AddColumn({parent, "QuestHead", At::Top(kFit)});
    m_QuestChain = UI_QuestChainScript::Add({head, "QuestChain", At::Top(kFit)});
    Image& notice = AddListRow({head, "NoTasks", At::Top(UI_Achievements_Item::kHeight)}, Surface::Well);
    AddIcon({notice, "Icon", At::Left(120)}, "UI/UIAssets/UI_ICON_QUEST");
    AddLabel({notice, "Text"}, kBody.Left(), Localised("MENU_ACHIEVEMENTS_QUEST_EMPTY"));
    m_EmptyQuests = notice.Owner();
    return head;
}

void AchievementsScreen::OnEnable() {
    RemoveTutorialPointer();
    PlayerUIManager& hud = *PlayerUIManager::Instance();
    hud.m_AchievementPanelOpen = true;
    // Placed anew on each opening, by the aspect mode of that moment.
    m_Frame->Place(hud.m_AspectMode == ClosestAspectRatio::TALL ? kFrame.Inset(0.0f, kTallInset) : kFrame);
}

void AchievementsScreen::OnDisable() {
    // The HUD may already be gone when the screen is disabled, so it is tested here, unlike in
    // OnEnable.
    if (PlayerUIManager::HasInstance())
        PlayerUIManager::Instance()->m_AchievementPanelOpen = false;
    // Until the tutorial is finished the pointer may still be needed, so closing the screen leaves
    // it alone.
    if (PlayerPreference::IsTutorialFinished())
        RemoveTutorialPointer();
}

void AchievementsScreen::ShowTabChosen(int index) {
    for (const Tab& tab : m_Tabs) {
        const bool chosen = tab.index == index;
        SetTabSelected(*tab.button, chosen);
        tab.button->Label()->SetStyle(chosen ? kChosenTabLabel : kTabLabel);
        // The chosen tab hides its mark, as its list is already in front of the player.
        Show(tab.notification, !chosen && IsSomethingWaiting(AchievementTabEnum(tab.index)));
    }
    Show(m_DailyAchievementsTimerText, index == int(AchievementTabEnum::DAILY));
    if (index == int(AchievementTabEnum::QUEST))
        IntroduceQuestsOnce();
}

int AchievementsScreen::FillRows(AchievementTabEnum tab, const RowSource& rowAt) {
    // Rows are asked for by number from 0 without gaps, and the count is returned: three entries
    // use rows 0, 1 and 2 and give 3, which tells the caller how many rows are in use.
    const auto fill = [&rowAt](const auto& entries) {
        int count = 0;
        for (const auto* entry : entries)
            rowAt(count++).Initialise(*entry);
        return count;
    };
    switch (tab) {
    case AchievementTabEnum::DAILY:
        return fill(RecordsOf(Achievements().GetDailyAchievements()));
    case AchievementTabEnum::ALL_TIME:
        return fill(CategoriesInOrder());
    case AchievementTabEnum::QUEST:
        // Hidden first for both sub-tabs; SetStoryQuestModule shows it again when it finds no
        // stage.
        Show(m_EmptyQuests, false);
        return m_QuestChain->m_SelectedTab == kNormalQuestsSubTab ? fill(ActiveQuests()) : SetStoryQuestModule(rowAt);
    default:
        return 0;
    }
}

int AchievementsScreen::SetStoryQuestModule(const RowSource& rowAt) {
    int count = 0;
    for (const StoryQuestModule* stage : StoryStagesInOrder()) {
        UI_Achievements_Item& row = rowAt(count++);
        row.Initialise(*stage);
        row.PlayEntrance();
    }
    Show(m_EmptyQuests, count == 0);
    return count;
}

} // namespace plink
