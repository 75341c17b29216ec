/*
 * Starts the real loading and main scenes for the economy tests and gives the tests shortcuts into
 * the running game. StartRules registers both scenes, loads the first and runs until IsEarning
 * holds; Restart and Away end on the same condition. The free functions look up the active scene
 * or the live managers on each call, so they need that start behind them and hold no reference
 * across a reload.
 */
#include "economy/EconomyTest.h"

#include "economy/EconomyScene.h"
#include "economy/facilities/FacilitiesManager.h"
#include "economy/facilities/FacilityData.h"
#include "economy/hq/HQ_RuntimeData.h"
#include "engine/core/Clock.h"
#include "foundation/FoundationScene.h"
#include "foundation/startup/SceneNames.h"
#include "player_data/PlayerDataScene.h"

namespace plink {
namespace {

// Gives the start-up signals that the island would.
class EmptyIsland : public Component {
    void OnStart() override {
        GlobalEvents::SendBuildingUnlockedDataLoaded();
        GlobalEvents::SendTroopUnlockedDataLoaded();
    }
    // Polls until the player is ready, then sends the event once: switching itself off ends the
    // polling.
    void OnFrame() override {
        if (!economy::IsPlayerReady())
            return;
        GlobalEvents::SendLoadSceneDataCompleteEvent();
        SetEnabled(false);
    }
};

void BuildLoadingScreen(SceneObject& root) {
    AddPreferences(root);
    AddLoadingDriver(root);
}

void BuildMainScene(SceneObject& root) {
    AddFoundation(root);
    AddPlayerData(root);
    AddEconomy(root);
    root.AddChild("Island").Add<EmptyIsland>();
}

// The order matters: the income manager is dereferenced only once the player is ready.
bool IsEarning() {
    return economy::IsPlayerReady() && RudarGenerationManager::Instance()->IsVaziRateUpdated() &&
           !Scenes::IsLoaded(kLoadingSceneName);
}

} // namespace

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PlinkNumber.
void PrintTo(const PlinkNumber& number, std::ostream* out) {
    *out << number.GetValueString() << " e" << number.GetExponent();
}

void EconomyTest::StartRules() {
    Scenes::Register(kLoadingSceneName, {BuildLoadingScreen});
    Scenes::Register(kMainSceneName, {BuildMainScene});
    Scenes::Load(kLoadingSceneName, SceneLoadMode::Single);
    ASSERT_TRUE(RunUntil(IsEarning));
}

// The clock moves while the game is down, and the same folders bring the saves back. A negative
// time sets the clock back.
void EconomyTest::Restart(double secondsAway) {
    RestartEngine();
    Clock::Advance(secondsAway);
    ASSERT_EQ(Platform::Start({.dataFolder = Folder() / "data", .cloudFolder = Folder() / "cloud"}, &m_Sandbox),
              std::nullopt);
    StartRules();
}

void EconomyTest::Away(double seconds) {
    m_Engine->SetInBackground(true);
    Clock::Advance(seconds);
    m_Engine->SetInBackground(false);
    if (!IsEarning()) {
        ASSERT_TRUE(RunUntil(IsEarning));
    }
}

HQ_RuntimeData& HQ() {
    return *Scenes::ActiveRoot().GetInChildren<HQ_RuntimeData>();
}

BoostDataContainer& Boost(BoostType type) {
    return FindBoost(Scenes::ActiveRoot(), type);
}

const FacilityData& Facility(int index) {
    return Settings().m_FacilitiesData[index];
}

// Level 150 is reached by setting 149, giving exactly the price of one upgrade and buying it. The
// player's former balance is lost.
void EconomyTest::ReachHQLevel(int level) {
    Account().SetHQLevel(level - 1);
    Account().SetRudar(HQ().GetUpgradeCost(level - 1, 1));
    HQ().UpgradeHQ(false);
    RunSeconds(0.3);
}

void ReachFacilityLevel(int index, int level) {
    Account().SetRudar(Facility(index).GetUpgradeCost(level - 1, 1));
    FacilitiesManager::Instance()->UpgradeFacility(nullptr, Facility(index), index, level - 1);
}

void OwnBuildings(const std::string& techName, int count) {
    for (int i = 0; i < count; ++i) {
        auto building = std::make_shared<BuildingCreatedData>();
        building->m_TechName = techName;
        Account().AddOwnedBuilding(techName);
        Account().AddPlacedBuilding(building);
    }
}

// A net sum: spending inside the action lowers it, and a balance that ends below its start fails
// the test.
PlinkNumber Earned(const std::function<void()>& action) {
    const PlinkNumber before = Account().GetRudar();
    action();
    EXPECT_GE(Account().GetRudar(), before);
    return Account().GetRudar() - before;
}

} // namespace plink
