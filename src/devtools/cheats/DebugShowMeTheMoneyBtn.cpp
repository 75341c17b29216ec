/*
 * Runs one cheat per press, chosen by m_Function. OnEnable looks for a UI_Button and subscribes
 * HandleClick to it; when none is found, OnPointerClick passes on the clicks that reach the object
 * itself. Permission is checked where a click is wired up or comes in, not in HandleClick. The
 * cheats write to the player's account directly or through the managers, and several then send a
 * global event so that listeners learn of the new amount.
 */
#include "devtools/cheats/DebugShowMeTheMoneyBtn.h"

#include "economy/Neighbours.h"
#include "economy/achievements/AchievementsDataManager.h"
#include "economy/income/RudarGenerationManager.h"
#include "foundation/GlobalEvents.h"
#include "foundation/templates/TemplateDataManager.h"
#include "hud/widgets/UI_Button.h"
#include "player_data/cloud/Connection.h"
#include "world/buildings/BuildingCreatedData.h"
#include "world/raids/RareEventManager.h"
#include "world/troops/TroopDataManager.h"

namespace plink {

using economy::Account;

namespace {

constexpr int kGemsGiven = 1000;
constexpr int kTapsGiven = 2'000'000;
constexpr const char* kBuildingGiven = "BUILD_TIKO_BARRACKS_ALL_01_1STAR";

// The account is written before the event goes out, so a listener that reads it in response finds
// the new amount.
void SetRudar(const PlinkNumber& rudar) {
    Account().SetRudar(rudar);
    GlobalEvents::SendRudarChanged();
}

// Clears each category in three places that must agree: the loaded category, the stored
// preferences and the account's saved copy.
void ResetAchievements() {
    PlayerPreferenceInterface& stored = economy::Preferences();
    for (auto& [id, category] : AchievementsDataManager::Instance()->GetAchievements()) {
        category.m_CategoryLevel = category.m_AchievementProgress = category.m_AllStagesCleared = 0;
        stored.SetAchievementCategoryLevel(id, 0);
        stored.SetAchievementProgress(id, 0);
        stored.SetAchievementAllStagesCleared(id, 0);
        // These categories also keep a big number, stored as a value text and an exponent, so both
        // parts are reset.
        if (category.CountsRudar()) {
            category.m_RudarEarned = PlinkNumber(0);
            stored.SetAchievementProgressRudarValue(id, "0");
            stored.SetAchievementProgressRudarExponent(id, 0);
        }
        // Otherwise the next save would write the old progress back.
        Account().SaveAchievement(category, true);
    }
}

// Hands in the target of the level that the category is at: at level 2 that is the third entry. An
// unknown id, a category that counts Rudar and one with all stages cleared are left alone. The
// last test comes before at(), which throws for a level beyond the list.
void CompleteAchievement(const std::string& id) {
    AchievementsDataManager& achievements = *AchievementsDataManager::Instance();
    const AchievementsData* category = achievements.GetAchievements().Find(id);
    if (category && !category->CountsRudar() && !category->m_AllStagesCleared)
        achievements.HandleAchievementProgress(id, category->m_AchievementTargetValue.at(category->m_CategoryLevel));
}

void SpawnPirate() {
    if (RareEventManager::HasInstance())
        TroopDataManager::Instance()->SpawnPirateEventTroop(
            TemplateDataManager::Instance()->GetTroopTemplate(RareEventManager::kPirateName),
            RareEventManager::Instance()->GetPirateSpawnCenter());
}

} // namespace

// A missing connection counts as not allowed. The override is tested first and needs no
// connection.
bool DebugShowMeTheMoneyBtn::IsAllowed() const {
    return m_UseEvenInProduction || (Connection::HasInstance() && Connection::Instance()->env == eHost::DEVELOPMENT);
}

// m_ButtonFound keeps a second enabling from subscribing twice. While no button is found or the
// cheat is not allowed, it stays false and the next enabling tries again.
void DebugShowMeTheMoneyBtn::OnEnable() {
    if (m_ButtonFound || !IsAllowed())
        return;
    if (!m_Button)
        m_Button = Owner().Get<UI_Button>();
    m_ButtonFound = bool(m_Button);
    if (m_ButtonFound)
        m_Button->OnClick({this, &DebugShowMeTheMoneyBtn::HandleClick});
}

// The button may sit on another object and outlive this one, so the same object and method pair is
// taken off again.
void DebugShowMeTheMoneyBtn::OnDestroy() {
    if (m_Button)
        m_Button->OnRemove({this, &DebugShowMeTheMoneyBtn::HandleClick});
}

void DebugShowMeTheMoneyBtn::OnPointerClick(const PointerEvent&) {
    if (!m_ButtonFound && IsAllowed())
        HandleClick();
}

void DebugShowMeTheMoneyBtn::HandleClick() {
    using enum DebugButtonFunction;
    switch (m_Function) {
    case GIVE_MONEYGEMS:
        DebugAddGems();
        DebugAddRudar(kTapsGiven);
        break;
    case TAKE_MONEYGEMS:
        SetRudar(PlinkNumber(0));
        Account().SetGems(0);
        GlobalEvents::SendGemsChanged();
        break;
    case SET_CURRENTKOINS_NEGATIVE:
        SetRudar(PlinkNumber("951.-974.555.555", 0));
        break;
    case GENERATE_NEGATIVE_RUDAR:
        RudarGenerationManager::Instance()->IncrementRudar(PlinkNumber("-981.-187361.871.542", 0), true);
        break;
    case SWITCH_ACCOUNT:
        break;
    case RESET_ACHIEVEMENTS:
        ResetAchievements();
        break;
    case COMPLETE_ACHIEVEMENT:
        CompleteAchievement(m_AchievementCategoryID);
        break;
    case RARE_SPAWN:
        SpawnPirate();
        break;
    }
}

void DebugShowMeTheMoneyBtn::DebugAddGems() {
    Account().IncrementGems(kGemsGiven);
}

void DebugShowMeTheMoneyBtn::DebugAddRudar(int multi) {
    RudarGenerationManager::Instance()->GenerateActiveRudar(PlinkNumber(multi));
    GlobalEvents::SendRudarChanged();
}

// Keeps three records in step: the count bought, the owned buildings and the placed ones. It
// checks permission itself, since no case of HandleClick leads here.
void DebugShowMeTheMoneyBtn::GiveBuilding() {
    if (!IsAllowed())
        return;
    Account().SetTotalBuildingBought(Account().GetTotalBuildingBought() + 1);
    Account().AddOwnedBuilding(kBuildingGiven);
    Account().AddPlacedBuilding(
        std::make_shared<BuildingCreatedData>(BuildingCreatedData{.m_TechName = kBuildingGiven}));
}

} // namespace plink
