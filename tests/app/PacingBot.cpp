/*
 * Plays the game unattended from the tutorial to a prestige and records how long the player goes
 * without a purchase. PlayTutorial comes first, since it starts both droughts; PlayUntil then
 * repeats rounds of tapping, fighting, boosting and buying, with rewards, Gems and the diary at
 * intervals. ListOffers puts a price and a gain on what Rudar can buy, and BuyBestOffer picks one
 * and tells by the balance whether it was bought. Errands through the screens set out from
 * ReturnToIsland. A command that fails throws CommandFailure, while a tap that finds no target
 * only returns false.
 */
#include "PacingBot.h"

#include "app/driver/Shown.h"
#include "economy/Neighbours.h"
#include "economy/achievements/AchievementsDataManager.h"
#include "economy/boosts/BoostDataContainer.h"
#include "economy/facilities/FacilitiesManager.h"
#include "economy/facilities/FacilityData.h"
#include "economy/hq/HQ_RuntimeData.h"
#include "economy/income/PassiveVaziHelper.h"
#include "economy/income/RudarGenerationManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scenes.h"
#include "foundation/GlobalEvents.h"
#include "foundation/utilities/EnumNames.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/panels/UI_Panel.h"
#include "menus/facilities/UI_Facilities_ItemBar.h"
#include "platform/Platform.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "presentation/dialogue/UI_DialogueScript.h"
#include "presentation/models/ItemModels.h"
#include "world/buildings/BuildingDataManager.h"
#include "world/raids/RareEventManager.h"
#include "world/troops/TroopDataManager.h"

#include <cmath>
#include <ostream>

namespace plink {

using namespace economy;

namespace {

// Sets both the touches that TapForASecond makes and the income that TapIncome expects of them, so
// the two agree.
constexpr int kTapsPerSecond = 4;
constexpr double kMinutesBetweenCollections = 3.0;
constexpr double kMinutesBetweenDiaryLines = 10.0;
// An offer that costs less than this many seconds of income is bought at once: at 1000 Rudar a
// second, anything below 250.
constexpr double kSecondsOfSmallChange = 0.25;
// A dearer level of a boost brings less than the same Gems do in the shop.
constexpr int kMostGemsForABoost = 15;

// The page and the id name what SpendGems touches in the shop; the price is what it holds against
// the Gems in hand.
struct GemItem {
    const char* page;
    const char* id;
    int price;
};
// The cheapest of each kind; the dearer ones multiply no more.
constexpr GemItem kGemTroop{"GemTroops", "PLK_TROOP_VARN_CHICK_01", 60};
constexpr GemItem kGemBuilding{"GemBuildings", "PLK_BUILD_TIKO_BOTTLE_01_BLUE", 80};

// Reads the groups as digits to the base 1000, the highest first, then applies the power of ten:
// groups 1 and 234 with exponent 6 give 1234 * 10^6. A double keeps some 15 digits, enough to
// compare offers by.
double ToDouble(const PlinkNumber& number) {
    double value = 0.0;
    for (const int group : number.GetGroups())
        value = value * 1000.0 + group;
    return value * std::pow(10.0, number.GetExponent());
}

RudarGenerationManager& Income() {
    return *RudarGenerationManager::Instance();
}

// Both in Rudar a second.
double TapIncome() {
    return ToDouble(Income().GetFinalActiveRate()) * kTapsPerSecond;
}

double PassiveIncome() {
    return ToDouble(Income().GetFinalPassiveRate());
}

std::array<Handle<BoostDataContainer>, 3> Boosts() {
    return {Income().m_ActiveVaziRateButton, Income().m_AutoTapButton, Income().m_InstaRudarButton};
}

HQ_RuntimeData& HQ() {
    return *Scenes::ActiveRoot().GetInChildren<HQ_RuntimeData>();
}

// The share by which a level raises the Rudar per tap, with the periodic bonus spread over the levels that lead to it.
double GrowthOfHQ(int level) {
    const Global_GameSettings& settings = Settings();
    // The root spreads the bonus evenly: a doubling every 25 levels comes to 2^(1/25) - 1, about
    // 0.028 a level. At level 50 the step to 51 adds 1/50 to that, 0.048 in all.
    const double bonus = std::pow(settings.m_MutliplierAmount, 1.0 / settings.m_HQLevelInterval) - 1.0;
    return 1.0 / level + (level >= settings.m_MinHQLevelTreshold ? bonus : 0.0);
}

} // namespace

// Counts the current gap before ending it, so a drought that is still going on shows in the record
// too. With since at 100, a call at 160 raises longest to at least 60, and only an ending one
// moves since to 160.
void PacingBot::Drought::Update(bool ends) {
    longest = std::max(longest, Clock::UnixSeconds() - since);
    if (ends)
        since = Clock::UnixSeconds();
}

double PacingBot::Minutes() const {
    return (Clock::UnixSeconds() - Driver::kStartUnixSeconds) / 60.0;
}

bool PacingBot::CanPrestige() const {
    return Account().GetHQLevel() >= Settings().m_MinRequiredHqPrestigeLevel;
}

// --- The course of the game

void PacingBot::PlayTutorial() {
    constexpr double kMostMinutes = 30.0;
    constexpr double kSecondsToRead = 3.0;
    constexpr int kFramesBetweenTaps = 6;
    Do("begin");
    // Stage 6 alone is not the end: a panel or a dialogue may still lie over the island and has to
    // be closed first.
    while (m_Driver.StateOf("tutorial_stage") != "6" || UI_Panel::CoversIsland() || UI_DialogueScript::IsAnyOpen()) {
        if (Minutes() > kMostMinutes)
            throw CommandFailure("the tutorial does not end");
        if (UI_DialogueScript::IsAnyOpen() || Shown::FindTouchPoint({"Confirm"})) {
            // The reading time is spent before the tap, so it counts towards the length of the
            // tutorial.
            m_Driver.RunSeconds(kSecondsToRead);
            if (!TryTap("Dialogue"))
                TryTap("Confirm");
        } else if (const auto pointer = Shown::FindPointer()) {
            m_Driver.Touch(*pointer);
        } else if (m_Driver.StateOf("tutorial_stage") == "6") {
            // With no dialogue open at the last stage, a panel must be what keeps the loop going.
            // At earlier stages the bot just waits.
            Do("back");
        }
        // Moves the clock on even when no branch did anything; otherwise the limit of 30 minutes
        // might never be reached.
        m_Driver.RunFrames(kFramesBetweenTaps);
    }
    // Until here since is 0, and the first Update would record all the seconds since 1970 as one
    // drought. It also leaves the tutorial out of both figures.
    m_NothingAffordable.since = m_NoPurchase.since = Clock::UnixSeconds();
}

void PacingBot::PlayUntil(double minute) {
    while (Minutes() < minute && !CanPrestige()) {
        ReturnToIsland();
        TapForASecond();
        if (RareEventManager::Instance()->GetRareEventState() == RareEventState::RARE_EVENT_STARTED)
            Do("fight-pirates");
        ReturnToIsland();
        StartBoosts();
        // Each turn lists the offers afresh, because a purchase changes the costs and gains of the
        // others. The HQ level is tested in between so that nothing is bought beyond the prestige
        // level.
        while (!CanPrestige() && BuyBestOffer()) {
        }
        if (Minutes() >= m_NextCollection) {
            // Counted from now, so a long round is not followed by several collections in a row.
            m_NextCollection = Minutes() + kMinutesBetweenCollections;
            CollectRewards();
            SpendGems();
        }
        // Reaching the prestige level ends the loop, so the last state is written down whether or
        // not a line is due.
        if (Minutes() >= m_NextDiaryLine || CanPrestige())
            WriteDiary();
    }
}

void PacingBot::Prestige() {
    OpenTab("TabHQ");
    // Two dialogues follow the confirmation, and each is waited for before it is tapped away. Do
    // throws at the first command that fails.
    for (const char* command : {"tap Prestige", "wait 0.5", "tap Confirm", "wait-for Dialogue", "tap-while Dialogue",
                                "wait-for Dialogue", "tap-while Dialogue", "wait 4"})
        Do(command);
}

void PacingBot::WriteDiary() {
    // Added to the time that was due, not to the present one, so the lines keep to their grid: one
    // due at 20 and written at 20.4 is followed by one at 30.
    m_NextDiaryLine += kMinutesBetweenDiaryLines;
    const UserData& player = Account().m_UserData;
    m_Diary << fmt::format("{:4.0f} min: HQ {}, {} facility levels, {}+{} troops, {}+{} buildings, {} Gems, "
                           "{:.1e} a second by taps and {:.1e} without",
                           Minutes(), player.m_Level, Account().GetTotalFacilitylevel(), player.m_TotalTroopBought,
                           player.GetNumberOfGemTroopsOwned(), player.m_TotalBuildingBought,
                           player.GetNumberOfGemBuildingsOwned(), player.m_Gems, TapIncome(), PassiveIncome())
            << std::endl;
}

// --- Hands

void PacingBot::Do(std::string_view command) {
    if (const auto failure = m_Driver.Run(command))
        throw CommandFailure(fmt::format("{} at minute {:.1f}, with the panels [{}]: {}", command, Minutes(),
                                         m_Driver.StateOf("panels"), *failure));
}

// Tells whether there was something to touch, not whether the touch achieved anything. Callers
// join calls with && so that a missing target ends the errand.
bool PacingBot::TryTap(const std::string& target) {
    const auto point = Shown::FindTouchPoint({target});
    if (point) {
        m_Driver.Touch(*point);
        m_Driver.RunSeconds(0.2);
    }
    return point.has_value();
}

// In long frames, one with the finger down and one with it up, which is what makes hours of play affordable.
void PacingBot::TapForASecond() {
    const Vec2 head = Screen::Size() * 0.5f;
    // Eight frames of 0.125 seconds make up the second and hold four taps.
    for (int frame = 0; frame < 2 * kTapsPerSecond; ++frame) {
        if (frame % 2 == 0)
            InputFeed::TouchDown(0, head);
        else
            InputFeed::TouchUp(0, head);
        Engine::Get().Step(0.5f / kTapsPerSecond);
        Platform::WaitForRequests();
    }
}

void PacingBot::ReturnToIsland() {
    using CameraMode = PlinkCameraManager::CameraMode;
    constexpr int kMostSteps = 300;
    // Removes one obstacle at a time and looks again, since another may lie beneath it. Only a
    // static camera with nothing open counts as the island; other states are waited out, for at
    // least 90 seconds of play in all.
    for (int step = 0; step < kMostSteps; ++step) {
        const CameraMode mode = PlinkCameraManager::Instance()->m_CameraMode;
        if (UI_DialogueScript::IsAnyOpen()) {
            TryTap("Dialogue");
        } else if (UI_Panel::CoversIsland() && TryTap("UI_Register/Name")) {
            // Typing needs the field that was just touched. The registration also covers the
            // island, so it has to be tried before the general "back".
            Do("type Robin");
            TryTap("UI_Register/Confirm");
        } else if (UI_Panel::CoversIsland() || mode == CameraMode::EDIT || mode == CameraMode::PICTURE ||
                   mode == CameraMode::FOLLOW || UI_BottomSlidingPanel::Instance()->m_IsPanelOpen) {
            Do("back");
        } else if (mode == CameraMode::STATIC) {
            return;
        }
        m_Driver.RunSeconds(0.3);
    }
    throw CommandFailure(fmt::format("no way back to the island from [{}]", m_Driver.StateOf("panels")));
}

// Reports no failure: if the tab was not there, the caller's next tap finds out.
void PacingBot::OpenTab(const std::string& tab) {
    ReturnToIsland();
    TryTap("MenuArrow");
    m_Driver.RunSeconds(0.5);
    TryTap(tab);
}

// --- Rudar. Pirates or a story may cut any errand short; it is then simply tried again.

std::vector<PacingBot::Offer> PacingBot::ListOffers() {
    const int hqLevel = Account().GetHQLevel();
    // The HQ must stay first, as BuyBestOffer takes the front offer for it. These two are listed
    // unconditionally, so the list is never empty, which the searches there rely on. A building
    // multiplies the passive income: a factor of 1.05 on 1000 a second gains 50.
    std::vector<Offer> offers{
        {ToDouble(HQ().GetUpgradeCost(hqLevel, 1)), TapIncome() * GrowthOfHQ(hqLevel), [] { HQ().UpgradeHQ(false); }},
        {ToDouble(BuildingDataManager::Instance()->GetNextBuildingCost()), PassiveIncome() * (Settings().m_PKGMult - 1),
         [this] { BuyBuilding(); }}};
    if (std::ranges::any_of(TroopDataManager::Instance()->m_UnlockData, &TroopUnlockData::IsTroopUnlocked))
        offers.push_back({ToDouble(TroopDataManager::Instance()->GetNextTroopCost()),
                          TapIncome() * (Settings().m_AKGMult - 1), [this] { BuyTroop(); }});

    // The rates of the facilities are taken without the buildings, so their factors are applied
    // here: three bought at 1.1 each make 1.331.
    const double multiplier = std::pow(Settings().m_PKGMult, Account().GetTotalBuildingBought()) *
                              std::pow(Settings().m_GemPKGMult, Account().m_UserData.GetNumberOfGemBuildingsOwned());
    for (int index = 0; index < std::ssize(Settings().m_FacilitiesData); ++index) {
        const FacilityData& facility = Settings().m_FacilitiesData[index];
        if (hqLevel < facility.hqUnlockLevel)
            continue;
        const int level = Account().m_UserData.GetFacilitySaveData(facility.m_FacilityName)->m_FacilityLevel;
        // Level 0 earns nothing, so the gain of the first level is its whole rate.
        const auto rateAt = [&](int at) {
            return at > 0 ? ToDouble(PassiveVaziHelper::GetPassiveVaziRate(facility, at)) : 0.0;
        };
        offers.push_back({ToDouble(facility.GetUpgradeCost(level, 1)), (rateAt(level + 1) - rateAt(level)) * multiplier,
                          [&facility, index, level] {
                              FacilitiesManager::Instance()->UpgradeFacility({}, facility, index, level);
                          }});
    }
    return offers;
}

// Returns whether Rudar was spent, which makes PlayUntil call again. If the best offer is too
// dear, nothing cheaper takes its place: the bot saves up for it.
bool PacingBot::BuyBestOffer() {
    const std::vector<Offer> offers = ListOffers();
    const double rudar = ToDouble(Account().GetRudar());
    const double income = TapIncome() + PassiveIncome();
    const auto secondsToPayBack = [&](const Offer& offer) {
        // The wait until it can be paid plus the time its gain takes to return the cost. With 200
        // Rudar and 100 a second, a cost of 1000 and a gain of 50 make 8 + 20 = 28 seconds. A gain
        // of zero gives infinity and so comes last.
        return std::max(offer.cost - rudar, 0.0) / income + offer.cost / offer.gain;
    };
    const Offer* best = &*std::ranges::min_element(offers, {}, secondsToPayBack);

    // Near the prestige, only the HQ is worth buying: nothing else would pay for itself in time.
    constexpr int kLastStretch = 50;
    const int hqLevel = Account().GetHQLevel();
    const int levelsLeft = Settings().m_MinRequiredHqPrestigeLevel - hqLevel;
    // If the levels left cost 6000 in all at 100 a second, they take 60 seconds, and an offer that
    // needs 90 to pay back gives way to the HQ.
    if (levelsLeft <= kLastStretch &&
        ToDouble(HQ().GetUpgradeCost(hqLevel, levelsLeft)) / income < secondsToPayBack(*best))
        best = &offers.front();

    // What costs next to nothing is bought whatever it brings: it counts for the quests and achievements.
    const Offer& cheapest = *std::ranges::min_element(offers, {}, &Offer::cost);
    if (cheapest.cost < income * kSecondsOfSmallChange)
        best = &cheapest;

    const auto isAffordable = [rudar](const Offer& offer) { return offer.cost < rudar; };
    // Anything within reach ends this drought, even while the bot saves for something dearer; the
    // other one ends only with a purchase.
    m_NothingAffordable.Update(std::ranges::any_of(offers, isAffordable));
    const PlinkNumber before = Account().GetRudar();
    if (isAffordable(*best))
        best->buy();
    // An errand may be cut short without a word, so a lower balance is the sign that it went
    // through.
    const bool bought = Account().GetRudar() < before;
    m_NoPurchase.Update(bought);
    return bought;
}

void PacingBot::BuyTroop() {
    OpenTab("TabTroops");
    if (TryTap("TroopsPage/Buy") && TryTap("Confirm"))
        m_Driver.RunSeconds(3.0);
    ReturnToIsland();
}

// One of each kind as the HQ unlocks them, which is also what the stories ask for. Small ones always fit.
void PacingBot::BuyBuilding() {
    BuildingDataManager& buildings = *BuildingDataManager::Instance();
    // The smallest tuple wins: on sale first, as false sorts before true, then the fewest tiles,
    // then the fewest owned. So (false, 4, 2) beats both (false, 9, 0) and (true, 1, 0).
    const BuildingUnlockData& row = *std::ranges::min_element(buildings.m_UnlockData, {}, [](const auto& kind) {
        const bool onSale = kind.m_UnlockCondition == BuildingUnlockCondition::HQLEVEL && kind.IsBuildingUnlocked();
        return std::tuple(!onSale, ItemModels::Find(kind.m_TechnicalName)->tiles, kind.GetOwnedCount());
    });
    ReturnToIsland();
    if (!buildings.CreateBuildingForPlacement(row.m_TechnicalName, &row))
        throw CommandFailure("no room for " + row.m_TechnicalName);
    GlobalEvents::SendModifyBuildingEvent();
    GlobalEvents::SendEnterEditMode();
    m_Driver.RunSeconds(1.5);
    TryTap("ConfirmBuilding");
    ReturnToIsland();
}

// --- Boosts, rewards and Gems

void PacingBot::StartBoosts() {
    for (const auto& boost : Boosts())
        if (boost->m_State == BoostState::READY)
            boost->ActivateBoost();
}

void PacingBot::CollectRewards() {
    const AchievementsDataManager& achievements = *AchievementsDataManager::Instance();
    // The path lists the tabs to touch in order. Every call sets out from the island again, as the
    // last one may have ended anywhere.
    const auto collectFrom = [this](std::initializer_list<const char*> path) {
        ReturnToIsland();
        if (!TryTap("TopBar/Achievements"))
            return;
        for (const char* tab : path)
            TryTap(tab);
        while (TryTap("Collect")) {
        }
        if (TryTap("CollectChain") && TryTap("Offer1"))
            TryTap("UI_QuestChainPopup/Confirm");
        // A troop that was won takes the camera with it.
        m_Driver.RunSeconds(0.5);
    };
    if (achievements.ShouldActivateDailyNotification())
        collectFrom({"DailyTab"});
    if (achievements.ShouldActivateAllTimeNotification())
        collectFrom({"AllTimeTab"});
    if (achievements.ShouldActivateQuestNotification()) {
        collectFrom({"QuestTab", "NormalQuests"});
        collectFrom({"QuestTab", "StoryQuests"});
    }
    // The quest button also begins a story that is waiting.
    ReturnToIsland();
    if (Shown::Has({"UI_QuestButton/Mark"}))
        TryTap("UI_QuestButton");
}

void PacingBot::SpendGems() {
    for (const auto& boost : Boosts()) {
        const BoostController& kind = *boost->m_BoostController;
        const int price = kind.GetBoostGemCost(Account().GetBoostLevel(kind.GetBoostType()));
        // A price of 12 is passed over with 10 Gems in hand, and one of 16 with any number.
        if (!kind.IsUnlocked() || price > std::min(kMostGemsForABoost, Account().GetGems()))
            continue;
        OpenTab("TabHQ");
        if (TryTap(NameOf(kind.GetBoostType()) + "_Bar/Buy"))
            TryTap("Confirm");
    }

    // Compares the income that each Gem would multiply: 9000 by taps over 60 is 150, 10000 without
    // over 80 is 125, so the troop is chosen.
    const GemItem& item =
        TapIncome() / kGemTroop.price > PassiveIncome() / kGemBuilding.price ? kGemTroop : kGemBuilding;
    // The other item is no substitute: with 70 Gems and the building preferred, the bot goes on
    // saving.
    if (Account().GetGems() < item.price)
        return;
    OpenTab("TabGemShop");
    if (TryTap(item.page) && TryTap(fmt::format("{}/Buy", item.id)) && TryTap("Confirm"))
        m_Driver.RunSeconds(3.0);
}

} // namespace plink
