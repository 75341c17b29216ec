/*
 * Shows or hides the marks that call the player to a button, keeps up to three hot buttons stacked
 * without gaps, and sets which buttons respond during the tutorial. Menu marks are worked out from
 * what each tab reports as affordable, while the achievement mark follows one stored flag that is
 * raised on a completion and recomputed when asked. Adding or removing a hot button goes through
 * one shared pair of helpers, and both end by laying the column out again. The tutorial gate sets
 * buttons by comparing phases, so it depends on the order of the enum's values.
 */
#include "hud/PlayerUIManager.h"

#include "economy/achievements/AchievementsDataManager.h"
#include "economy/achievements/QuestUtility.h"
#include "economy/story/StoryEventsManager.h"
#include "hud/Neighbours.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/widgets/UI_Button.h"
#include "menus/buildings/UI_Buildings.h"
#include "menus/facilities/UI_Facilities.h"
#include "menus/gem_shop/UI_ShopWatchAdsButton.h"
#include "menus/hq/UI_HQ.h"
#include "menus/troops/UI_Troops.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "presentation/tutorial/TutorialManager.h"

// The marks on the HUD's buttons, the column of hot buttons, and which buttons the tutorial allows.
namespace plink {

using namespace hud;

namespace {

// Marks a tab that is not showing and has something to buy; returns whether it has.
template <class Tab>
bool UpdateTabMark(const Handle<Tab>& tab, const Handle<SceneObject>& mark) {
    // An absent tab counts as having nothing to buy, so its mark is hidden.
    const bool affordable = tab && tab->CanAffordNextUpgrade();
    Show(mark, affordable && !tab->IsRunning());
    return affordable;
}

// Stops at the first thing found, as the caller needs only a yes or no.
bool IsAnythingToCollect() {
    AchievementsDataManager& achievements = *AchievementsDataManager::Instance();
    for (const auto& [id, daily] : achievements.GetDailyAchievements()) {
        // A daily achievement stays at its target after it is cleared, so progress alone would
        // keep the mark lit; the stored cleared flag rules it out.
        if (daily.m_AchievementProgress >= daily.m_AchievementTargetValue &&
            !PlayerPreferenceInterface::Instance()->GetDailyAchievementCleared(id))
            return true;
    }
    for (const auto& [id, category] : achievements.GetAchievements()) {
        if (category.GetCompletionPercentage() >= 1.0f)
            return true;
    }
    UserData& player = Account().m_UserData;
    for (const std::string& id : player.m_CurrentActiveQuests) {
        // An active quest whose id has no data is skipped.
        const QuestData* quest = achievements.GetQuests().Find(id);
        if (quest && QuestUtility::GetQuestProgressData(*quest, player.GetQuestSaveData(id)).IsComplete())
            return true;
    }
    return StoryEventsManager::HasInstance() && StoryEventsManager::Instance()->IsAnyTaskComplete();
}

} // namespace

void PlayerUIManager::UpdateNotificationIcons() {
    // Returning here leaves the marks as they were; it does not hide them.
    if (!m_PlayerDataLoaded || (TutorialManager::HasInstance() && TutorialManager::Instance()->IsTutorialInProgress()))
        return;
    // The results are held in variables because a direct || chain would stop at the first
    // affordable tab and leave the later marks stale.
    const bool hq = UpdateTabMark(m_UIHQ, m_HQNotification);
    const bool building = UpdateTabMark(m_UIBuildings, m_BuildingNotification);
    const bool troop = UpdateTabMark(m_UITroop, m_TroopNotification);
    // A facility level is nearly always within reach, so it does not call the player to the menu.
    UpdateTabMark(m_UIFacilities, m_FacilityNotification);
    Show(m_ArrowUpNotification, !m_BottomSlidingPanel->m_IsPanelOpen && (hq || building || troop));
}

void PlayerUIManager::HandleAchievementsCompleted() {
    if (!PlayerPreference::IsTutorialFinished())
        return;
    m_IsAchievementAvailable = true;
    CheckAchievementNotification();
}

// Something may still be uncollected, so the flag is searched for again instead of simply being
// cleared.
void PlayerUIManager::HandleAchievementClosed() {
    m_IsAchievementAvailable = IsAnythingToCollect();
    CheckAchievementNotification();
}

void PlayerUIManager::CheckAchievementNotification() {
    Show(m_AchievementNotification, m_IsAchievementAvailable);
}

void PlayerUIManager::UpdateInventoryNotificationIcon(bool isEnable) {
    if (!PlayerPreference::IsTutorialFinished())
        return;
    // Stored so that HandleStartingNotificationIcons can bring the mark back; the mail mark has no
    // such record.
    PlayerPreference::SetNotificationInventoryIcon(isEnable);
    Show(m_InventoryNotification, isEnable);
}

void PlayerUIManager::HandleStartingNotificationIcons() {
    if (PlayerPreference::GetNotificationInventoryIcon())
        UpdateInventoryNotificationIcon(true);
}

void PlayerUIManager::UpdateMailNotificationIcon(bool isEnable) {
    if (PlayerPreference::IsTutorialFinished())
        Show(m_MailNotification, isEnable);
}

// Repeated calls add no second button, since AddHotButton ignores a slot that is filled.
void PlayerUIManager::HandleTutorialComplete(int stage) {
    if (stage >= PlayerPreference::kFinishedTutorialStage && IsSeasonRunning())
        AddSeasonalShopHotButton();
}

void PlayerUIManager::AddSeasonalShopHotButton() {
    AddHotButton(m_SeasonalShopButton, "Prefab/UI/UI_SeasonalShopHotButton");
}

void PlayerUIManager::AddDailyHotButton() {
    AddHotButton(m_DailyButton, "Prefab/UI/UI_QuestButton");
}

// If the button is already there, the existing one's component is returned.
UI_ShopWatchAdsButton* PlayerUIManager::AddAdHotButton() {
    AddHotButton(m_WatchAdsButton, "Prefab/UI/UI_ShopWatchAdsButton");
    return m_WatchAdsButton ? m_WatchAdsButton->Get<UI_ShopWatchAdsButton>() : nullptr;
}

void PlayerUIManager::RemoveSeasonalShopHotButton() {
    RemoveHotButton(m_SeasonalShopButton);
}

void PlayerUIManager::RemoveDailyHotButton() {
    RemoveHotButton(m_DailyButton);
}

void PlayerUIManager::RemoveAdHotButton() {
    RemoveHotButton(m_WatchAdsButton);
}

void PlayerUIManager::AddHotButton(Handle<SceneObject>& button, std::string_view templatePath) {
    if (button)
        return;
    button = Instantiate(Templates::Find(templatePath), &m_HotButtonPanel->Owner());
    StackHotButtons();
}

void PlayerUIManager::RemoveHotButton(Handle<SceneObject>& button) {
    // The slot is emptied before the object is destroyed, so the restacking below already skips it
    // and closes the gap.
    if (const Handle<SceneObject> removed = std::exchange(button, nullptr))
        removed->Destroy();
    StackHotButtons();
}

// Each draws over the one beneath it.
void PlayerUIManager::StackHotButtons() {
    // With the default interval of -200, three buttons stand at 0, -200 and -400; without the
    // daily one, the advertisement button moves up to -200.
    float y = 0.0f;
    for (const auto& button : {m_SeasonalShopButton, m_DailyButton, m_WatchAdsButton}) {
        if (!button)
            continue;
        button->SetLocalPosition({0.0f, y, 0.0f});
        // Each later button goes in front of the earlier ones in sibling order, so the list ends
        // up reversed.
        button->SetAsFirstSibling();
        y += m_ButtonYInterval;
    }
}

void PlayerUIManager::CheckTutorialButtonDisplay(TutorialQuestEnum questIndex) {
    using enum TutorialQuestEnum;
    // Outside the guided range, on either side, every button handled here is enabled.
    const bool unguided = questIndex < PHASE1_QUEST0START || questIndex > PHASE1_QUEST5END;
    const auto allowFrom = [&](const Handle<UI_Button>& button, TutorialQuestEnum firstPhase) {
        button->SetInteractable(unguided || questIndex >= firstPhase);
    };
    allowFrom(m_ArrowUp, PHASE1_QUEST0END);
    // In this one phase the button keeps whatever state it already had.
    if (questIndex != PHASE1_QUEST0END)
        allowFrom(m_CatHQ, PHASE1_QUEST1START);
    allowFrom(m_CatFacilities, PHASE1_QUEST2END);
    allowFrom(m_CatBuildings, PHASE1_QUEST3END);
    allowFrom(m_CatTroops, PHASE1_QUEST5START);
    for (const auto& button :
         {m_CatSeasonal, m_CatShop, m_EditModeButton, m_CameraModeButton, m_AchievementButton, m_CalendarButton,
          m_MailButton, m_InventoryButton, m_ResetCameraButton, m_DenominationButton, m_FilterButton})
        button->SetInteractable(unguided);
    // Guided phases leave the settings button untouched; it is only ever switched on here.
    if (unguided)
        m_SettingsButton->SetInteractable(true);
}

} // namespace plink
