/*
 * Draws one achievement row for any of four kinds of entry: a daily, an all-time category, a quest
 * or a story stage. Each Initialise overload stores the entry and goes through Begin, which leads
 * to OnEnable: old events are dropped, the entry's own event is followed and the row is redrawn.
 * Redraw picks texts, icon and reward by kind, then RedrawProgress sets the bar and the button.
 * Dailies, categories and quests are looked up by id on each use, whereas a story stage is kept by
 * pointer.
 */
#include "screens/achievements/UI_Achievements_Item.h"

#include "economy/achievements/QuestUtility.h"
#include "economy/income/RudarGenerationManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Pictures.h"
#include "engine/ui/kit/Kit.h"
#include "foundation/GlobalEvents.h"
#include "foundation/templates/TemplateDataManager.h"
#include "hud/widgets/AmountText.h"
#include "hud/widgets/UI_Button.h"
#include "player_data/preferences/PlayerPreference.h"
#include "screens/achievements/Neighbours.h"
#include "screens/achievements/UI_AchievementStar.h"
#include "services/analytics/Halyard_AnalyticsInterface.h"

#include <fmt/format.h>

namespace plink {

using namespace achievements;
using enum AchievementType;

namespace {

struct EntryIcon {
    std::string_view id;
    std::string_view icon;
};

constexpr EntryIcon kEntryIcons[] = {
    {"DAILYQUEST_001", "UI/UIAssets/PLK_MANUAL"},
    {"DAILYQUEST_002", "UI/UIAssets/SCREENSHOT_SHARE"},
    {"DAILYQUEST_003", "UI/UIAssets/REACH_HQLEVEL"},
    {"DAILYQUEST_004", "UI/UIAssets/PLK_SPEECH"},
    {"DAILYQUEST_005", "UI/UIAssets/COLLECT_NORMALTROOP"},
    {"DAILYQUEST_006", "UI/UIAssets/UI_BOOST_ICON_2"},
    {"QUEST_01", "UI/UIAssets/REACH_HQLEVEL"},
    {"QUEST_02", "UI/UIAssets/COLLECT_NORMALBUILDING"},
    {"QUEST_03", "UI/UIAssets/COLLECT_NORMALTROOP"},
    {"QUEST_04", "UI/UIAssets/COMBINEDFAC_LEVEL"},
    {"QUEST_05", "UI/UIAssets/AKG_RATE"},
    {"QUEST_06", "UI/UIAssets/PKG_RATE"},
};

Picture DailyOrQuestIcon(std::string_view id) {
    const auto found = std::ranges::find(kEntryIcons, id, &EntryIcon::id);
    return found != std::end(kEntryIcons) ? Pictures::Find(found->icon) : Picture();
}

bool Mentions(const AchievementsData& category, std::string_view word) {
    return category.m_AchievementCategoryID.find(word) != std::string::npos;
}

Picture CategoryIcon(const AchievementsData& category) {
    const std::string& id = category.m_AchievementCategoryID;
    // The icon number is the end of the id: one that ends in 07 gives FAC_07. Since the id
    // contains the word looked for, it is long enough for substr.
    if (Mentions(category, "FACILITY"))
        return Pictures::Find("UI/UIAssets/FacilityIcons/FAC_" + id.substr(id.size() - 2));
    if (Mentions(category, "BOOST"))
        return Pictures::Find("UI/UIAssets/UI_BOOST_ICON_" + id.substr(id.size() - 1));
    if (Mentions(category, "VIDEO"))
        return Pictures::Find("UI/UIAssets/Shop/UI_Icon_WatchVideo");
    return TemplateDataManager::Instance()->GetAchievementIconSpriteWithName(id);
}

// The first stage of a facility or a boost has a wording of its own.
std::string CategoryTitleID(const AchievementsData& category) {
    const bool first = category.m_CategoryLevel == 0;
    const std::string stem = "ACHIEVEMENT_" + category.m_AchievementCategoryID;
    // With the id FACILITY_03, stage 0 gives ACHIEVEMENT_FACILITY_03_UNLOCK_DESC, and later stages
    // end in _LEVELUP_DESC instead.
    if (Mentions(category, "FACILITY"))
        return stem + (first ? "_UNLOCK_DESC" : "_LEVELUP_DESC");
    if (Mentions(category, "BOOST"))
        return stem + (first ? "_ONCE_DESC" : "_XTIMES_DESC");
    return stem + "_DESC";
}

std::string ClockText(int seconds) {
    // Minutes are not carried over into hours: 754 seconds read 12:34, and 3600 read 60:00.
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

QuestProgress ProgressOf(const DailyAchievementsData& daily) {
    const int target = daily.m_AchievementTargetValue;
    // Progress beyond the target is cut off, so 12 of 10 counts as 10 of 10.
    const int done = std::min(daily.m_AchievementProgress, target);
    QuestProgress count = QuestProgress::OfCount(done, target);
    // The time-spent daily counts in seconds. It keeps the ratio and has its two numbers written
    // as clock times.
    if (daily.m_AchievementID != DailyAchievementsData::kTimeSpent)
        return count;
    return {count.progressRatio, ClockText(done), ClockText(target)};
}

QuestProgress ProgressOf(const AchievementsData& category) {
    // The category level is the index into the per-stage lists, so it must stay below their
    // length, also once all stages are cleared.
    const int stage = category.m_CategoryLevel;
    if (!category.CountsRudar())
        return QuestProgress::OfCount(category.m_AchievementProgress, category.m_AchievementTargetValue[stage]);
    const PlinkNumber& target = category.m_TargetRudar[stage];
    return {category.m_RudarEarned.GetProgressRatio(target), category.m_RudarEarned.GetBigNumberFormat(),
            target.GetBigNumberFormat()};
}

void ReportStageReachedOnce(const AchievementsData& category) {
    const std::string& stageID = category.m_AchievementID[category.m_CategoryLevel];
    // A row can be redrawn many times while its stage waits to be collected, so the preference
    // keeps the report to one per stage id.
    if (PlayerPreference::GetAchievementReached(stageID) != 0)
        return;
    Halyard_AnalyticsInterface::AchievementGet(stageID);
    PlayerPreference::SetAchievementReached(stageID, 1);
}

} // namespace

// --- The entry

void UI_Achievements_Item::Initialise(const DailyAchievementsData& data) {
    Begin(DAILY, data.m_AchievementID);
}

void UI_Achievements_Item::Initialise(const AchievementsData& data) {
    Begin(ALLTIME, data.m_AchievementCategoryID);
}

void UI_Achievements_Item::Initialise(const QuestData& data) {
    Begin(QUEST, data.m_QuestID);
}

void UI_Achievements_Item::Initialise(const StoryQuestModule& module) {
    // This has to be set before Begin, which may draw at once. The row keeps the address, so the
    // module must outlive its use here.
    m_StoryQuestModule = &module;
    Begin(STORYQUEST, "Story" + std::to_string(module.m_StoryQuestIndexSlot));
}

void UI_Achievements_Item::Begin(AchievementType type, const std::string& id) {
    m_AchievementType = type;
    m_EntryID = id;
    Owner().SetName(id);
    // A running row is already active, so activating it again would not draw its new entry, and
    // OnEnable is called directly. Otherwise the activation leads there.
    if (IsRunning())
        OnEnable();
    else
        Owner().SetActive(true);
}

void UI_Achievements_Item::Hide() {
    Owner().SetActive(false);
}

void UI_Achievements_Item::PlayEntrance() {
    m_Entrance->SetEnabled(true);
    m_Entrance->Play("Enter", 0.0f);
}

DailyAchievementsData& UI_Achievements_Item::Daily() const {
    // The row must show a daily whose id is in the manager's list, as the result of Find is
    // dereferenced directly. Category and Quest ask the same for their kinds.
    return *Achievements().GetDailyAchievements().Find(m_EntryID);
}

AchievementsData& UI_Achievements_Item::Category() const {
    return *Achievements().GetAchievements().Find(m_EntryID);
}

const QuestData& UI_Achievements_Item::Quest() const {
    return *Achievements().GetQuests().Find(m_EntryID);
}

QuestProgress UI_Achievements_Item::GetProgress() const {
    switch (m_AchievementType) {
    case DAILY:
        return ProgressOf(Daily());
    case ALLTIME:
        return ProgressOf(Category());
    case QUEST:
        // A quest's definition and its progress live apart: the first is in the manager, the
        // second in the player's saved data under the same id.
        return QuestUtility::GetQuestProgressData(Quest(), Account().m_UserData.GetQuestSaveData(m_EntryID));
    case STORYQUEST:
        return m_StoryQuestModule->GetProgressionData();
    default:
        return {};
    }
}

// For an all-time category this means all stages, not the present one. A quest falls to the
// default and does not count as cleared, so its button depends on progress alone.
bool UI_Achievements_Item::IsCleared() const {
    switch (m_AchievementType) {
    case DAILY:
        return Preferences().GetDailyAchievementCleared(m_EntryID) == 1;
    case ALLTIME:
        return Preferences().GetAchievementAllStagesCleared(m_EntryID) == 1;
    case STORYQUEST:
        return m_StoryQuestModule->m_IsEndOfStory;
    default:
        return false;
    }
}

// --- Keeping current. A hidden row follows nothing, and catches up when it is shown.

void UI_Achievements_Item::OnEnable() {
    // Begin can give a running row a new entry without a disable in between, so whatever was
    // followed for the old entry has to go first.
    ResetRegisteredEvents();
    RegisterEvents();
    Redraw();
}

void UI_Achievements_Item::RegisterEvents() {
    using Self = UI_Achievements_Item;
    // At most one event is followed, chosen by id and not by kind. Entries with other ids are
    // drawn on enabling and then wait for the next redraw.
    if (m_EntryID == DailyAchievementsData::kTimeSpent)
        GlobalEvents::OnDailyAchievementTimeSpentProgress.Add(this, &Self::HandleDailyAchievementTimeSpentProgress);
    else if (m_EntryID == DailyAchievementsData::kAllOthers)
        GlobalEvents::OnDailyAchievementCollected.Add(this, &Self::HandleOneDailyAchievementCollected);
    else if (m_EntryID == AchievementsData::kRudarCategory)
        GlobalEvents::OnAchievementProgressRudarEarned.Add(this, &Self::HandleAchievementRudarEarnedProgress);
}

void UI_Achievements_Item::ResetRegisteredEvents() {
    GlobalEvents::OnDailyAchievementTimeSpentProgress.RemoveAll(this);
    GlobalEvents::OnDailyAchievementCollected.RemoveAll(this);
    GlobalEvents::OnAchievementProgressRudarEarned.RemoveAll(this);
}

void UI_Achievements_Item::HandleAchievementRudarEarnedProgress(const std::string& /*achievementCategoryID*/,
                                                                const PlinkNumber& /*rudarEarned*/) {
    SetupRudar();
}

// --- Drawing

void UI_Achievements_Item::Redraw() {
    // A finished story has nothing to collect, so the bar and the button go and the title takes
    // the softer ink. Each of these is set both ways, because a reused row may have shown the
    // opposite.
    const bool storyIsOver = m_AchievementType == STORYQUEST && IsCleared();
    Show(m_ProgressBar, !storyIsOver);
    Show(m_CollectButton, !storyIsOver);
    m_AchievementTitle->SetColor(storyIsOver ? kit::kSoftInk : kit::kInk);
    Show(m_Star, m_AchievementType == ALLTIME);
    Show(m_Star->m_EmptyStarIcon, !IsCleared());

    if (m_AchievementType == DAILY)
        ShowDaily();
    else if (m_AchievementType == ALLTIME)
        ShowCategory();
    else if (m_AchievementType == QUEST)
        ShowQuest();
    else if (m_AchievementType == STORYQUEST)
        ShowStoryStage();
    RedrawProgress();
}

void UI_Achievements_Item::ShowDaily() {
    const DailyAchievementsData& daily = Daily();
    m_AchievementIcon->SetPicture(DailyOrQuestIcon(m_EntryID));
    m_AchievementTitle->SetText(Localised("ACHIEVEMENT_" + m_EntryID + "_DESC", daily.m_AchievementTargetValue));
    ShowReward(RewardTypeEnum::GEMS, AmountText(daily.m_AchievementReward));
}

void UI_Achievements_Item::ShowCategory() {
    const AchievementsData& category = Category();
    const int stage = category.m_CategoryLevel;
    m_AchievementIcon->SetPicture(CategoryIcon(category));
    // The denomString is the target as already formatted for display, so large Rudar amounts fit
    // the wording as they stand.
    m_AchievementTitle->SetText(Localised(CategoryTitleID(category), GetProgress().denomString));
    ShowReward(category.m_RewardType[stage], AmountText(category.m_AchievementReward[stage]),
               category.m_RewardItemID[stage]);
}

void UI_Achievements_Item::ShowQuest() {
    const QuestData& quest = Quest();
    m_AchievementIcon->SetPicture(DailyOrQuestIcon(m_EntryID));
    m_AchievementTitle->SetText(Localised(quest.m_QuestDescription, GetProgress().denomString));
    ShowReward(quest.m_QuestReward.m_Reward, AmountText(quest.m_QuestReward.m_Quantity));
}

void UI_Achievements_Item::ShowStoryStage() {
    const StoryQuestModule& stage = *m_StoryQuestModule;
    const std::string name = Localised(stage.m_QuestNameLocalizationStringID);
    m_AchievementIcon->SetPicture(
        TemplateDataManager::Instance()->GetAchievementIconSpriteWithName(stage.m_SpriteIconName));
    // The end of the story is told by name alone. The return skips the reward, which has no use
    // once Redraw has hidden the collect button.
    if (stage.m_IsEndOfStory) {
        m_AchievementTitle->SetText(Localised("QUEST_COMPLETED_TEXT", name));
        return;
    }
    m_AchievementTitle->SetText(name + ": " +
                                Localised(stage.m_QuestDescriptionLocalizationStringID, GetProgress().denomString));
    if (stage.m_RewardType == RewardTypeEnum::RUDAR) {
        // For Rudar the quantity is a multiple of the current active rate, not an amount: a rate
        // of 50 and a quantity of 20 give 1000. The figure is that of the moment of drawing.
        const PlinkNumber& perTap = RudarGenerationManager::Instance()->GetFinalActiveRate();
        ShowReward(stage.m_RewardType, (perTap * PlinkNumber(stage.m_RewardQuantity)).GetBigNumberFormat());
    } else {
        ShowReward(stage.m_RewardType, AmountText(stage.m_RewardQuantity));
    }
}

void UI_Achievements_Item::ShowReward(RewardTypeEnum type, const std::string& amount, const std::string& itemID) {
    m_RewardIcon->SetPicture(TemplateDataManager::Instance()->GetIconSprite(type, itemID));
    m_RewardText->SetText(IsCleared() ? "--" : amount);
    m_CollectText->SetText(IsCleared() ? Localised("MENU_ACHIEVEMENTS_BUTTON_CLEARED")
                                       : Localised("MENU_ACHIEVEMENTS_BUTTON_COLLECT"));
}

void UI_Achievements_Item::RedrawProgress() {
    const QuestProgress progress = GetProgress();
    SetProgress(progress.progressRatio);
    m_ProgressText->SetText(progress.nomString + "/" + progress.denomString);
    EvaluateButton();
}

void UI_Achievements_Item::SetProgress(float progress) {
    m_ProgressFill->SetFillAmount(progress);
}

void UI_Achievements_Item::EvaluateButton() {
    const bool ready = !IsCleared() && GetProgress().IsComplete();
    m_CollectButton->SetInteractable(ready);
    m_Card->SetPicture(kit::PictureOf(ready ? kit::Surface::Highlight : kit::Surface::Card));
    if (ready)
        ChangeIconAndTextColors(kWhite, kWhite);
    else
        ChangeIconAndTextColors(Settings().m_DarkenedButtonColor, Settings().m_DarkenedButtonFontColor);
    // The kind is tested before Category is called, as that lookup works for all-time ids alone.
    // Rudar categories are not reported from here.
    if (ready && m_AchievementType == ALLTIME && !Category().CountsRudar())
        ReportStageReachedOnce(Category());
}

void UI_Achievements_Item::ChangeIconAndTextColors(Color iconColor, Color textColor) {
    m_RewardIcon->SetColor(iconColor);
    m_RewardText->SetColor(textColor);
    m_CollectText->SetColor(textColor);
}

} // namespace plink
