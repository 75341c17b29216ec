/*
 * Pays the reward of the entry that a row shows and records the payment. A press first
 * re-evaluates the button, then goes to one collect method chosen by the row's type, and ends with
 * a redraw. The collect methods do not check again whether the entry is due, so they rely on that
 * gate. They change the live records as well as the stored preferences, and send events that let
 * other screens catch up.
 */
#include "screens/achievements/UI_Achievements_Item.h"

#include "foundation/GlobalEvents.h"
#include "hud/panels/UI_Panel.h"
#include "hud/top_bar/UI_TopBar.h"
#include "hud/unlocks/UnlockFeedbackManager.h"
#include "hud/widgets/UI_Button.h"
#include "screens/achievements/Neighbours.h"

// Paying a row's reward.
namespace plink {

using namespace achievements;

namespace {

void AnnounceNewBuilding(const std::string& buildingID) {
    UnlockFeedbackManager& feedback = *UnlockFeedbackManager::Instance();
    feedback.AddToFeedbackQueue(buildingID, feedback.m_Topbar->m_InventoryButton->Owner(), DisplayItemType::BUILDING);
    feedback.SetQueuedItems(1);
    economy::ShowMessage(Localised("FEEDBACK_NEW_BUILDING"), false);
}

bool IsItem(RewardTypeEnum type) {
    return type == RewardTypeEnum::TROOPS || type == RewardTypeEnum::BUILDINGS;
}

// False when the item could not be given.
bool GrantStageReward(const AchievementsData& category) {
    // The level is a zero-based index into the category's lists, which run in parallel: level 0
    // takes the type, the amount and the item id from their first elements.
    const int stage = category.m_CategoryLevel;
    const RewardTypeEnum type = category.m_RewardType[stage];
    if (type == RewardTypeEnum::GEMS)
        Account().IncrementGems(category.m_AchievementReward[stage]);
    // This is the one step that can fail. It comes before the building is announced, so a building
    // that was not given is not reported as new.
    if (IsItem(type) && !Account().GetReward(type, 1, category.m_RewardItemID[stage]))
        return false;
    if (type == RewardTypeEnum::BUILDINGS)
        AnnounceNewBuilding(category.m_RewardItemID[stage]);
    return true;
}

// The progress runs on, and counts towards the next stage's larger target.
void AdvanceStage(AchievementsData& category) {
    const std::string& id = category.m_AchievementCategoryID;
    PlayerPreferenceInterface& stored = Preferences();
    // With three stages, level 1 gives 2 >= 3, which is false, so the category moves to level 2.
    // At level 2 the test is 3 >= 3: the category is marked cleared and the level stays at 2,
    // which keeps it a valid index.
    if (category.m_CategoryLevel + 1 >= std::ssize(category.m_AchievementID)) {
        category.m_AllStagesCleared = 1;
        stored.SetAchievementAllStagesCleared(id, 1);
        return;
    }
    stored.SetAchievementCategoryLevel(id, ++category.m_CategoryLevel);
    // Rudar is a PlinkNumber, so its progress is stored in two parts, value and exponent, which
    // belong together. Other categories store one plain number.
    if (category.CountsRudar()) {
        stored.SetAchievementProgressRudarValue(id, category.m_RudarEarned.GetValueString());
        stored.SetAchievementProgressRudarExponent(id, category.m_RudarEarned.GetExponent());
    } else {
        stored.SetAchievementProgress(id, category.m_AchievementProgress);
    }
}

} // namespace

void UI_Achievements_Item::OnCollectClicked() {
    // The entry may have changed since it was drawn: a rate can fall, and a new day can begin.
    EvaluateButton();
    // EvaluateButton has just set this state, so it is the test for payment and not merely the
    // look of the button.
    if (!m_CollectButton->IsInteractable())
        return;

    PlayCue(&SoundMusicManager::PlayUIActivateSpecialAbility);
    if (m_AchievementType == AchievementType::DAILY)
        CollectDaily();
    else if (m_AchievementType == AchievementType::ALLTIME)
        CollectCategoryStage();
    else if (m_AchievementType == AchievementType::QUEST)
        CollectQuest();
    else
        CollectStoryStage();
    Redraw();
}

void UI_Achievements_Item::CollectDaily() {
    DailyAchievementsData& daily = Daily();
    Account().IncrementGems(daily.m_AchievementReward);
    daily.m_Cleared = 1;
    // The flag is stored before the events go out, because listeners such as the quest button read
    // it from the preferences while they handle them.
    Preferences().SetDailyAchievementCleared(m_EntryID, 1);
    // Collecting an ordinary daily is a step for the daily that counts the others. Collecting that
    // one completes the set, so it reports no progress towards itself.
    if (m_EntryID == DailyAchievementsData::kAllOthers)
        GlobalEvents::SendAllDailyAchievementCleared();
    else
        GlobalEvents::SendDailyAchievementProgressEvent(DailyAchievementsData::kAllOthers);
    Account().SaveDailyAchievement(daily, true);
}

void UI_Achievements_Item::CollectCategoryStage() {
    AchievementsData& category = Category();
    // Read before AdvanceStage, which raises the level; afterwards the same expression would give
    // the next stage's type.
    const bool paysItem = IsItem(category.m_RewardType[category.m_CategoryLevel]);
    // Nothing has been advanced, saved or announced yet, so the stage stays collectable when its
    // item cannot be given.
    if (!GrantStageReward(category))
        return;
    AdvanceStage(category);
    Account().SaveAchievement(category, true);
    GlobalEvents::SendAllTimeAchievementCollected();
    // The player is to see the item arrive.
    if (paysItem)
        UI_Panel::Instance()->PopPanel();
}

// A quest pays Gems, whatever kind of reward its row shows.
void UI_Achievements_Item::CollectQuest() {
    UserData& player = Account().m_UserData;
    Preferences().SetQuestProgress(m_EntryID, ++player.GetQuestSaveData(m_EntryID).m_QuestTimesCompleted);
    Account().IncrementGems(Quest().m_QuestReward.m_Quantity);
    // The finished quest's id is blanked and not erased, so the list keeps its length and the
    // other quests keep their places when PopulateQuests gets it.
    std::ranges::replace(player.m_CurrentActiveQuests, m_EntryID, std::string());
    Account().PopulateQuests(player);
    GlobalEvents::SendQuestCollected();
}

void UI_Achievements_Item::CollectStoryStage() {
    m_StoryQuestModule->CompleteQuestAndGetReward();
    m_StoryQuestModule->LoadNextQuest();
    GlobalEvents::SendQuestCollected();
    economy::SaveNow(SaveFileType::QUEST);
}

} // namespace plink
