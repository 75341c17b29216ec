/*
 * Sells HQ levels and works out the HQ's tap rate and prices from a table that segments continue
 * past its end. Enabling reads the table first, because prices and rates are looked up in it;
 * loaded player data or a prestige then sets the rate on m_HQVaziGenScript and rebuilds the price
 * cache. UpgradeHQ charges from that cache and sets the new rate at once, while OnHQLevelChanged
 * usually follows from OnFrame. OnFrame also adds a price to the cache each frame, which spreads
 * the work of large purchases.
 */
#include "economy/hq/HQ_RuntimeData.h"

#include "economy/Neighbours.h"
#include "economy/income/ActiveRudarGenerator.h"
#include "economy/income/RudarGenerationManager.h"
#include "economy/story/StoryEventsManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/templates/TemplateDataManager.h"
#include "foundation/text/Global_Localisation.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "presentation/sound/SoundInterface.h"
#include "presentation/tutorial/TutorialManager.h"

namespace plink {

using namespace economy;

namespace {

// Enough for two of the largest purchases. A load computes the first hundred and each frame one more.
constexpr int kMaxCachedCosts = 201;
constexpr int kCostsComputedOnLoad = 100;

// The tutorial's goals and the levels that unlock something are announced without the delay.
bool IsMilestone(int oldLevel, int newLevel) {
    // The old level is excluded and the new one included: going from 45 to 55 crosses 50, but
    // going on from 50 does not cross it again.
    const auto crosses = [&](int level) { return oldLevel < level && level <= newLevel; };
    return newLevel == 10 || newLevel == 25 || crosses(50) || crosses(100) || crosses(150);
}

// At the ends of its two HQ quests the tutorial moves the camera itself.
bool MayResetCamera() {
    if (!TutorialManager::HasInstance() || !PlinkCameraManager::HasInstance())
        return false;
    const TutorialQuestEnum state = TutorialManager::Instance()->m_CurrentState;
    return state != TutorialQuestEnum::PHASE1_QUEST1END && state != TutorialQuestEnum::PHASE1_QUEST2END;
}

// The segment that prices the upgrade from that level.
HQ_Data SegmentFor(int level) {
    if (const HQ_Data* segment = Settings().GetHQDataForLevel(level))
        return *segment;
    // Without a segment the defaults of HQ_Data set the price, so the upgrade still has one.
    Logging::LogError(Strings::Format("[HQ_RuntimeData] No cost segment covers level {0}", level + 1));
    return {};
}

} // namespace

// Subscribing this early puts the HQ ahead of every handler that reads its price or rate after a prestige.
void HQ_RuntimeData::OnCreate() {
    GlobalEvents::OnPrestigeDataSet.Add(this, &HQ_RuntimeData::HandlePrestige);
}

void HQ_RuntimeData::OnDestroy() {
    GlobalEvents::OnPrestigeDataSet.RemoveAll(this);
}

void HQ_RuntimeData::OnEnable() {
    ReadTable();
    // The load event may have been raised before this component was enabled, so its handler is run
    // by hand.
    if (IsPlayerReady())
        HandlePlayerData(Account().m_UserData);
    GlobalEvents::OnPlayerDataLoaded.Add(this, &HQ_RuntimeData::HandlePlayerData);
    GlobalEvents::OnHQLevelChanged.Add(this, &HQ_RuntimeData::HandleHQLevelChanged);
}

void HQ_RuntimeData::OnDisable() {
    GlobalEvents::OnPlayerDataLoaded.RemoveAll(this);
    GlobalEvents::OnHQLevelChanged.RemoveAll(this);
}

void HQ_RuntimeData::OnFrame() {
    if (!IsPlayerReady())
        return;
    if (m_HQLevelChanged) {
        // UpgradeHQ sets the timer back to zero, so a quick run of purchases ends in a single
        // event.
        m_Timer += Time::Delta();
        if (m_Timer >= m_HQLevelMessageDelay)
            AnnounceLevel();
    }
    PopulateUpgradeCostArray(1);
}

void HQ_RuntimeData::ReadTable() {
    m_Levels.clear();
    const std::string table = Resources::Require(m_ReferenceData);
    // The level column is not read: a row's position decides its level, the first row being level
    // 0. A malformed row is reported and takes no position.
    for (const std::string_view row : Strings::SplitViews(table, "\r\n", Strings::EmptyPieces::Drop)) {
        const auto cells = Strings::SplitViews(row, "\t", Strings::EmptyPieces::Drop);
        if (cells.size() >= 3)
            m_Levels.push_back({PlinkNumber(cells[1], 0), PlinkNumber(cells[2], 0)});
        else
            Resources::ReportMalformed(m_ReferenceData, TableSize() + 1, "a row needs a level, a price and a rate");
    }
}

void HQ_RuntimeData::HandlePlayerData(UserData& data) {
    ApplyLevel(data.m_Level);
    HandleHQLevelChanged();
}

void HQ_RuntimeData::HandlePrestige() {
    // Inside the table GetActiveVaziRate leaves this count alone. Without the reset an old, higher
    // count would outlast the drop in level, and the first bonus earned again would not be
    // announced.
    m_CachedMultiplierAmount = 0;
    ApplyLevel(Account().GetHQLevel());
    // The manager does not listen to OnPrestigeDataSet for the active rate, so its cached sum
    // would keep the HQ's old share.
    RudarGenerationManager::Instance()->CacheActiveVaziRate();
}

void HQ_RuntimeData::HandleHQLevelChanged() {
    if (StoryEventsManager::HasInstance())
        StoryEventsManager::Instance()->TriggerHQLevelRelatedPrompts();
}

void HQ_RuntimeData::ApplyLevel(int level) {
    m_HQVaziGenScript->m_ActiveRudarRate = GetActiveVaziRate(level);
    CalculateCurrentLevelUpgradeCost();
}

// --- Buying

bool HQ_RuntimeData::CanAffordNextUpgrade(bool useBuyMultiplier) {
    return Account().GetRudar() > GetUpgradeCost(Account().GetHQLevel(), useBuyMultiplier ? BuyMultiplier() : 1);
}

void HQ_RuntimeData::UpgradeHQ(bool useBuyMultiplier) {
    UserAccountManager& account = Account();
    const int oldLevel = account.GetHQLevel();
    const int newLevel = oldLevel + (useBuyMultiplier ? BuyMultiplier() : 1);
    const PlinkNumber price = GetUpgradeCost(oldLevel, newLevel - oldLevel);
    if (price > account.GetRudar()) {
        ShowMessage(Global_Localisation::GetText("POPUP_ERRORMSG_NOTENOUGHKOINS"), true);
        return;
    }

    // The level must be set before GetActiveVaziRate runs below, because the bonus count comes
    // from the account's level and not from the argument.
    account.SetHQLevel(newLevel);
    account.SetRudar(account.GetRudar() - price);
    GlobalEvents::SendRudarChanged();
    PresentLevelUp();
    GlobalEvents::SendAchievementProgressEvent("REACH_HQLEVEL", newLevel);
    GlobalEvents::SendQuestProgressEvent();
    if (MayResetCamera())
        PlinkCameraManager::Instance()->ResetCamera();
    m_HQVaziGenScript->m_ActiveRudarRate = GetActiveVaziRate(newLevel);
    GlobalEvents::SendHQLevelUpgradedProcessEvent();

    m_Timer = 0.0f;
    m_HQLevelChanged = true;
    // Announcing also clears m_HQLevelChanged, so OnFrame does not raise the event a second time.
    if (IsMilestone(oldLevel, newLevel))
        AnnounceLevel();
}

void HQ_RuntimeData::PresentLevelUp() {
    SpawnEffect(&TemplateDataManager::m_FXHQLevelUp, Owner().Position());
    SoundInterface::Forward(&SoundMusicManager::PlayUIHqLevelUp);
    if (m_HqLevelupAnimator)
        m_HqLevelupAnimator->SetTrigger("LevelUp");
}

void HQ_RuntimeData::AnnounceLevel() {
    // Cleared before the event, so that a purchase made by one of its handlers keeps its own
    // announcement pending.
    m_HQLevelChanged = false;
    GlobalEvents::SendHQLevelChangedEvent();
}

// --- The rate

PlinkNumber HQ_RuntimeData::GetActiveVaziRate(int currentLevel) {
    if (m_Levels.empty())
        return {};
    if (currentLevel < TableSize())
        return m_Levels[std::max(currentLevel, 0)].activeRudarRate;

    // With 50 rows, a last rate of 400, a factor of 2 and two bonuses, level 53 gives (400 + 3) *
    // 2 * 2 = 1612.
    PlinkNumber rate = m_Levels.back().activeRudarRate + PlinkNumber(currentLevel - TableSize());
    const float bonus = Settings().m_MutliplierAmount;
    for (int count = UpdateBonusCount(); count > 0; --count)
        rate *= bonus;
    return rate;
}

PlinkNumber HQ_RuntimeData::GetIncreaseInVaziRate(int currentLevel, int levelsToUpgrade) {
    return GetActiveVaziRate(currentLevel + levelsToUpgrade) - GetActiveVaziRate(currentLevel);
}

int HQ_RuntimeData::UpdateBonusCount() {
    const Global_GameSettings& settings = Settings();
    // With a threshold of 100 and an interval of 25, level 160 has 60 / 25 = 2 bonuses. Levels
    // below the threshold have none.
    const int count =
        std::max((Account().GetHQLevel() - settings.m_MinHQLevelTreshold) / settings.m_HQLevelInterval, 0);
    const int previous = std::exchange(m_CachedMultiplierAmount, count);
    // One message for each bonus gained. The first count after creation replaces -1 and stays
    // silent, so bonuses from earlier sessions are not announced again.
    for (int step = previous; previous >= 0 && step < count; ++step)
        ShowMessage(Global_Localisation::GetText("POPUP_ERRORMSG_AKGINCREASE", settings.m_MutliplierAmount), false);
    return count;
}

// --- The prices

PlinkNumber HQ_RuntimeData::GetUpgradeCost(int currentLevel, int levelsToUpgrade) {
    // Asking about a level outside the cached range discards the cache, and the next frame starts
    // it again at the player's level. Afterwards it holds at least one entry, which
    // AppendUpgradeCost relies on.
    MoveCacheTo(currentLevel);
    while (std::ssize(m_UpgradeCosts) < levelsToUpgrade)
        AppendUpgradeCost();
    PlinkNumber total;
    for (int i = 0; i < levelsToUpgrade; ++i)
        total += m_UpgradeCosts[i];
    return total;
}

void HQ_RuntimeData::CalculateCurrentLevelUpgradeCost() {
    // An empty cache forces MoveCacheTo to compute its first price afresh, even if the level has
    // not changed.
    m_UpgradeCosts.clear();
    PopulateUpgradeCostArray(kCostsComputedOnLoad);
}

void HQ_RuntimeData::PopulateUpgradeCostArray(int timesThisFrame) {
    MoveCacheTo(Account().GetHQLevel());
    for (int i = 0; i < timesThisFrame && std::ssize(m_UpgradeCosts) < kMaxCachedCosts; ++i)
        AppendUpgradeCost();
}

void HQ_RuntimeData::MoveCacheTo(int level) {
    level = std::max(level, 0);
    const int passed = level - m_CurrentCachedLevel;
    // If the cache starts at level 40 and the level is now 50, the first ten entries go and the
    // rest stay valid. A lower level, or one past the last entry, starts again with a single
    // price.
    if (passed >= 0 && passed < std::ssize(m_UpgradeCosts))
        m_UpgradeCosts.erase(m_UpgradeCosts.begin(), m_UpgradeCosts.begin() + passed);
    else
        m_UpgradeCosts.assign(1, CalculateUpgradeCost(level));
    m_CurrentCachedLevel = level;
}

// Takes the same steps as the cache does when it grows, so both arrive at the same digits.
PlinkNumber HQ_RuntimeData::CalculateUpgradeCost(int level) const {
    if (level < TableSize())
        return m_Levels[level].purchaseCost;
    const HQ_Data segment = SegmentFor(level);
    PlinkNumber cost(segment.m_BaseCostAtBaseLevel, 0);
    // The base cost is the price of reaching m_BaseLevel, so of leaving the level below it. With a
    // table of 100 rows and a base level of 101, leaving level 102 costs the base cost times the
    // multiplier twice. A segment that begins inside the table counts its steps from the table's
    // end.
    for (int step = std::max(segment.m_BaseLevel - 1, TableSize()); step < level; ++step)
        cost *= segment.m_BaseHQUpgradeMultiplier;
    return cost;
}

void HQ_RuntimeData::AppendUpgradeCost() {
    const int level = m_CurrentCachedLevel + static_cast<int>(m_UpgradeCosts.size());
    const HQ_Data* segment = level > TableSize() ? Settings().GetHQDataForLevel(level) : nullptr;
    // The last price can be multiplied only if the same segment set it. With a base level of 151,
    // the price from level 150 starts at the base cost and the one from 151 continues it. The
    // first price past the table also starts afresh.
    const bool continuesSegment = segment && segment->m_BaseLevel <= level;
    m_UpgradeCosts.push_back(continuesSegment ? m_UpgradeCosts.back() * segment->m_BaseHQUpgradeMultiplier
                                              : CalculateUpgradeCost(level));
}

} // namespace plink
