/*
 * Runs pirate raids through the whole game and checks how they begin, are fought, and end by
 * victory, escape or prestige. A test drives the game with Play scripts and simulated time, and
 * reaches into the raid manager to set clocks and to read ships, countdown and state. Most fights
 * go through StartRaid, which fixes the number of ships and returns once the raid has started;
 * ExpectCleanScreen then checks that the ended raid has left nothing behind. Other tests set the
 * manager's clock directly to check when the next raid is due, across restarts, stalls and
 * advertisements.
 */
#include "world/troops/TroopTest.h"

#include "app/driver/Shown.h"
#include "economy/income/RudarGenerationManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/HudTest.h"
#include "hud/PlayerUIManager.h"
#include "platform/Platform.h"
#include "platform/services/Advertisements.h"
#include "player_data/preferences/PlayerPreference.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "support/Mix.h"
#include "support/SentAnalytics.h"
#include "world/raids/AI_AirPirateAttack.h"
#include "world/raids/ProjectileScript.h"
#include "world/raids/RareEventManager.h"
#include "world/raids/RareSpawnScript.h"
#include "world/raids/TowerShootingScript.h"
#include "world/raids/UI_PirateTimer.h"

#include <fmt/format.h>

namespace plink {
namespace {

using enum RareEventState;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class RaidTest : public TroopTest {
protected:
    static constexpr const char* kTower = "BUILD_ALL_DEFTOWER_ALL_01_2STAR";

    // Looks the instance up on each call instead of keeping a reference, which matters to tests
    // that restart the game midway.
    static RareEventManager& Raids() { return *RareEventManager::Instance(); }
    static RareEventState State() { return Raids().GetRareEventState(); }
    static RareSpawnScript& Ship(int index = 0) { return *Raids().m_PiratesList.at(index); }
    static PlinkNumber TapRate() { return RudarGenerationManager::Instance()->GetFinalActiveRate(); }
    static float Vignette() { return Raids().m_PirateTimer->m_Vignette->GetColor().a; }

    // Equal minimum and maximum make the size of the wave certain, so tests can index ships and
    // work out exact rewards. The one row replaces the shipped table. The assertion at the end
    // leaves only this helper when it fails; the calling test carries on.
    void StartRaid(int ships) {
        Raids().m_PirateData = {{.m_MinimumSpawnCount = ships, .m_MaximumSpawnCount = ships}};
        Play("raids now\n tap-while Dialogue");
        ASSERT_TRUE(RunUntil([] { return State() == RARE_EVENT_STARTED; }));
    }
    // The ship is made idle before it is moved, so that its own flight does not carry it off the
    // position a test relies on.
    static void Pin(RareSpawnScript& ship, Vec3 position) {
        ship.Owner().Get<AI_AirPirateAttack>()->m_AIState = AIState::Idle;
        ship.Owner().SetPosition(position);
    }
    // Holds for a raid that was won, that escaped or that a prestige cut short. The five seconds
    // come first because the closing messages, music and fading edge need time to go.
    void ExpectCleanScreen() {
        Play("wait 5\n see-no Countdown\n see-no UI_RARESPAWN_BANNER\n see-no HealthBar");
        EXPECT_EQ(State(), RARE_EVENT_ENDED);
        EXPECT_EQ(Vignette(), 0.0f);
        EXPECT_TRUE(Raids().m_PiratesList.empty());
        EXPECT_FALSE(Scenes::ActiveRoot().GetInChildren<ProjectileScript>());
        EXPECT_THAT(Mix::AudibleClips(), Not(Contains("music_raid")));
    }
    // Reads the analytics sent so far and keeps the raid's closing reports in the order they were
    // sent, so the last element belongs to the last ship.
    std::vector<std::string> EndReports() const {
        std::vector<std::string> events = SentAnalytics(Folder() / "data");
        std::erase_if(events, [](const std::string& event) { return !event.starts_with("rare_spawn_ended"); });
        return events;
    }
};

TEST_F(RaidTest, EachShipPaysOnceAndTheLastWinsEvenDuringTheWarning) {
    StartRaid(2);
    EXPECT_THAT(Mix::AudibleClips(), Contains("music_raid"));
    // A raid lasts about 60 seconds, so some 9.2 are left here. The countdown rounds up and shows
    // 10, and the red edge of the warning is already visible.
    RunSeconds(50.8);
    EXPECT_EQ(Raids().m_PirateTimer->m_TimerText->GetText(), "10");
    EXPECT_GT(Vignette(), 0.5f);

    const PlinkNumber before = Account().GetRudar();
    // Ship 0 is hit again after it has sunk, and this must not pay twice. Sunk ships keep their
    // place in the list while the raid lasts, so index 1 is still the second ship. The loot is 150
    // times the tap rate for each ship, 300 for the two.
    for (const int ship : {0, 0, 1})
        Ship(ship).TakeDamage(30.0f);
    EXPECT_EQ(Account().GetRudar(), before + TapRate() * PlinkNumber(300));
    EXPECT_EQ(State(), RARE_EVENT_COLLECTREWARD);
    Play("wait-for \"PIRATES DEFEATED!\" 3\n see \"" + (TapRate() * PlinkNumber(300)).GetBigNumberFormat() +
         " Rudar\"");
    ExpectCleanScreen();
    // Compared again once the reward message has gone, because showing the loot must not add it a
    // second time.
    EXPECT_EQ(Account().GetRudar(), before + TapRate() * PlinkNumber(300));
    EXPECT_EQ(PlayerPreference::GetPirateRareSpawnEncountersCompleted(), 1);
    // Each sunk ship sends a report, but only the one that ends the raid says it was won and gives
    // the time left, the same 10 that the countdown showed.
    EXPECT_THAT(EndReports(), ElementsAre(HasSubstr(R"("rare_event_won":false,"time_left":0)"),
                                          HasSubstr(R"("rare_event_won":true,"time_left":10)")));
}

TEST_F(RaidTest, AWinByTapsPaysTheLootOnTopOfWhatTheTapsEarn) {
    StartRaid(2);
    const PlinkNumber before = Account().GetRudar();
    Play("fight-pirates\n wait-for \"PIRATES DEFEATED!\" 3");
    ExpectCleanScreen();
    // A ship takes 30 taps to sink when no tower helps, and each tap earns the tap rate as usual.
    // With the loot of 150 that makes 180 a ship, or 360 for two.
    EXPECT_EQ(Account().GetRudar(), before + TapRate() * PlinkNumber(2 * (150 + 30)));
}

TEST_F(RaidTest, AWinByTowersAlonePaysTheSameLoot) {
    Play("fill-island");
    StartRaid(3);
    const PlinkNumber before = Account().GetRudar();
    Play("wait-for \"PIRATES DEFEATED!\" 60");
    ExpectCleanScreen();
    // Nobody taps here, so the 30 taps a ship from the test above are missing and only the loot
    // remains: 3 × 150 = 450 times the tap rate.
    EXPECT_EQ(Account().GetRudar(), before + TapRate() * PlinkNumber(3 * 150));
}

TEST_F(RaidTest, EachOwnedTowerAddsHalfATap) {
    for (int i = 0; i < 4; ++i) {
        // The towers are entered in the account as building records, before the raid starts.
        auto record = std::make_shared<BuildingCreatedData>();
        record->m_TechName = kTower;
        Account().AddPlacedBuilding(record);
    }
    StartRaid(1);
    Pin(Ship(), {5.0f, 3.0f, -3.0f});
    const float fullWidth = Ship().m_HealthBar->Size().x;
    // With four towers a tap does 1 + 4 × 0.5 = 3 damage. Nine taps take 27 of the ship's 30,
    // which leaves a tenth of the bar, and the tenth tap sinks it.
    Play("tap PLK_TROOP_RARE_SPAWN 9");
    EXPECT_NEAR(Ship().m_HealthBar->Size().x, fullWidth / 10.0f, 0.01f);
    Play("tap PLK_TROOP_RARE_SPAWN");
    EXPECT_EQ(State(), RARE_EVENT_COLLECTREWARD);
}

TEST_F(RaidTest, ATowerShootsAtTheFirstShipInRange) {
    SceneObject& tower = *Instantiate(TemplateDataManager::Instance()->GetBuildingTemplate(kTower));
    auto& weapon = *tower.GetInChildren<TowerShootingScript>();
    StartRaid(3);
    // Ship 2 is nearest at 3 units, yet the tower must choose ship 1 at 9, since the order of the
    // list decides and not the distance. Ship 0, straight overhead, is passed over.
    Pin(Ship(0), kUp * 10.0f);
    Pin(Ship(1), kRight * 9.0f);
    Pin(Ship(2), kForward * 3.0f);
    RunSeconds(2.0 + weapon.m_TimeToNextFire + 1.0);
    EXPECT_EQ(weapon.m_Target, &Ship(1));
    EXPECT_NEAR(weapon.m_TowerTop->Forward().x, 1.0f, 1e-3f);
    EXPECT_EQ(Ship(1).m_CurrentTapCount, 2.0f);

    // The range includes its limit: at 10.0 the target is kept, at 10.1 it is dropped and ship 2,
    // the next that can be reached, takes its place.
    Pin(Ship(1), kRight * 10.0f);
    RunFrames();
    EXPECT_EQ(weapon.m_Target, &Ship(1));
    Pin(Ship(1), kRight * 10.1f);
    RunFrames();
    EXPECT_EQ(weapon.m_Target, &Ship(2));

    // The ship sinks while the shot is still on its way. The other two are out of the tower's
    // reach, so the damage of 2 dealt earlier must stay as it was after the shot has landed.
    weapon.Shoot();
    Ship(2).TakeDamage(30.0f);
    RunSeconds(1.0);
    EXPECT_EQ(Ship(0).m_CurrentTapCount + Ship(1).m_CurrentTapCount, 2.0f) << "a shot at a sunk ship harms nothing";
}

TEST_F(RaidTest, ShipsStayInViewAndOutOfTheIslandUntilTheyEscapeWithoutPaying) {
    const PlinkNumber before = Account().GetRudar();
    for (int raid = 0; raid < 8; ++raid) {
        StartRaid(4);
        // Gives the ships time to fly in before their positions are judged.
        RunSeconds(5.0);
        int samples = 0, inView = 0;
        for (; State() == RARE_EVENT_STARTED; RunSeconds(0.2)) {
            for (const auto& ship : Raids().m_PiratesList) {
                ASSERT_TRUE(IsFinite(ship->Owner().Position()));
                ASSERT_FALSE(IsInsideIsland(ship->Owner().Position()));
                ++samples;
                inView += IsInView(ship->Owner());
            }
        }
        // Four ships are sampled five times a second for the remaining 55 seconds, about 1100
        // samples. The tolerance of 8 allows for two rounds more or fewer, and proves that the
        // loop did not end early.
        EXPECT_NEAR(samples, 4 * 55 * 5, 8);
        EXPECT_GT(inView, samples * 9 / 10);
        Play("see \"The pirates have escaped!\"");
        ExpectCleanScreen();
    }
    EXPECT_EQ(Account().GetRudar(), before);
    EXPECT_EQ(PlayerPreference::GetPirateRareSpawnEncountersCompleted(), 0);
}

TEST_F(RaidTest, APrestigeEndsARaidAndItsMusicAtAnyStage) {
    StartRaid(2);
    RunSeconds(50.8);
    GlobalEvents::SendPrestigeEvent();
    // A prestige breaks the raid off without counting it as an escape, so that message must not
    // appear.
    Play("see-no \"The pirates have escaped!\"");
    ExpectCleanScreen();

    // The second prestige comes while the banner is still up, before the fight has begun.
    Play("raids now\n tap-while Dialogue\n wait 0.5\n see UI_RARESPAWN_BANNER");
    GlobalEvents::SendPrestigeEvent();
    ExpectCleanScreen();
}

TEST_F(RaidTest, ARaidWaitsForAnIdleIslandAndComesOnceAWindow) {
    Play("raids on");
    PlayerPreference::SetPirateRareSpawnEncountersCompleted(1);
    // With no dialogue and a spawn time of 0 the raid is due at once, so only the obstacle can be
    // holding it back.
    Raids().m_RepeatDialogueChance = 0.0f;
    Raids().m_RandomSpawnTime = 0.0f;
    const std::function<void(bool)> obstacles[] = {
        [](bool on) { PlayerUIManager::Instance()->m_InventoryPanelOpen = on; },
        [](bool on) { Cam().m_ViewingTroop = on; },
        GlobalEvents::SendDialogPlaying,
    };
    // No frame runs between lifting one obstacle and setting the next, so a raid cannot slip in
    // between them.
    for (const auto& obstacle : obstacles) {
        obstacle(true);
        RunSeconds(1.0);
        EXPECT_EQ(State(), RARE_EVENT_WAITINGTOSTART);
        obstacle(false);
    }
    // About 293 seconds of the 300-second window have passed after this, and the raid is long
    // over. The state must still be ended, as a window brings one raid; the next window opens
    // within the following ten seconds.
    Play("wait 0.5\n see UI_RARESPAWN_BANNER\n wait 290");
    EXPECT_EQ(State(), RARE_EVENT_ENDED);
    EXPECT_TRUE(RunUntil([] { return State() == RARE_EVENT_WAITINGTOSTART; }, 10.0));
}

TEST_F(RaidTest, NoRaidComesWhileTheGameAsksForAnUpdate) {
    // Even asking for a raid outright must not start one while the required version is above the
    // game's own.
    Play("raids on\n set required-version 99.0\n restart\n begin\n raids now\n wait 5");
    EXPECT_EQ(State(), RARE_EVENT_WAITINGTOSTART);
}

TEST_F(RaidTest, TheWindowsClockOutlastsARestart) {
    Play("raids on");
    Raids().m_TimeElapsed = 299.5f;
    Play("restart\n begin");
    // The preference must still hold exactly what the clock showed before the restart, not a fresh
    // start from 0.
    EXPECT_EQ(PlayerPreferenceInterface::Instance()->GetTimeToNextPirateEventTime(), 299.5f);
    EXPECT_TRUE(RunUntil([] { return State() == RARE_EVENT_WAITINGFORBANNER; }, 1.5));
}

TEST_F(RaidTest, AStallOfAFewSecondsCountsTowardTheNextRaid) {
    Play("raids on");
    // Beyond the end of the 300-second window, so no raid can begin and disturb the clock during
    // the stall. The next advertisement test uses the same value.
    Raids().m_RandomSpawnTime = 1000.0f;
    const float before = Raids().m_TimeElapsed;
    Play("stall 5");
    EXPECT_GE(Raids().m_TimeElapsed, before + 5.0f);
    EXPECT_LT(Raids().m_TimeElapsed, before + 5.5f);
}

// The seconds that a frame takes past the end of a window are the next window's; those of a raid that outlasted its
// window are not.
TEST_F(RaidTest, TheSecondsOfAStallPastAWindowsEndAreTheNextWindows) {
    const auto expectNewWindowAt = [](float elapsed) {
        EXPECT_EQ(State(), RARE_EVENT_WAITINGTOSTART);
        EXPECT_GE(Raids().m_TimeElapsed, elapsed);
        EXPECT_LT(Raids().m_TimeElapsed, elapsed + 0.25f);
    };
    StartRaid(1);
    Raids().m_SpawnWindowMinInterval = 100.0f;
    Play("wait 62");
    ASSERT_EQ(State(), RARE_EVENT_ENDED);
    // 295 + 9.5 = 304.5, which is 4.5 seconds past the window's end at 300. The extra 0.1 second
    // of waiting falls within the quarter second of slack.
    Raids().m_TimeElapsed = 295.0f;
    Play("stall 9.5\n wait 0.1");
    expectNewWindowAt(4.5f);

    StartRaid(1);
    // The window is over by 100 seconds while the fight still runs. None of this excess may be
    // carried along, so the new window starts from 0.
    Raids().m_TimeElapsed = 400.0f;
    ASSERT_TRUE(RunUntil([] { return State() == RARE_EVENT_ENDED; }, 70.0));
    RunFrames(2);
    expectNewWindowAt(0.0f);
}

TEST_F(RaidTest, EveryHQLevelHasItsBandOfPirates) {
    // Exactly one row must suit each level: 0 would be a gap between bands and 2 an overlap. The
    // shipped table is tested, since StartRaid has not replaced it.
    for (int level = 1; level < 5000; ++level) {
        Account().m_UserData.m_Level = level;
        ASSERT_EQ(std::ranges::count_if(Raids().m_PirateData, &PirateDataScript::IsSuitableData), 1) << level;
    }
}

// Where everything of a fight stands: the countdown, each ship and what it has taken, and each shot in the air.
struct FightStill {
    float timeLeft;
    std::string countdown;
    std::vector<std::pair<Vec3, float>> ships;
    std::vector<Vec3> shots;

    static FightStill Take() {
        const RareEventManager& raids = *RareEventManager::Instance();
        const UI_PirateTimer& timer = *raids.m_PirateTimer;
        // The time left is worked out from the bar, which holds a fraction of the raid's lifetime:
        // half a bar of 60 seconds gives 30.
        FightStill still{timer.m_TimerBar->FillAmount() * raids.m_EventLifetime, timer.m_TimerText->GetText(), {}, {}};
        for (const auto& ship : raids.m_PiratesList)
            still.ships.emplace_back(ship->Owner().Position(), ship->m_CurrentTapCount);
        for (const ProjectileScript* shot : Scenes::ActiveRoot().GetAllInChildren<ProjectileScript>())
            still.shots.push_back(shot->Owner().Position());
        return still;
    }
    // Compares floats exactly, on purpose no tolerance: a fight on hold must not move at all.
    bool operator==(const FightStill&) const = default;
    // GoogleTest calls this when a comparison fails. Only the number of shots is printed, so two
    // stills that differ just in where a shot is will print alike.
    friend void PrintTo(const FightStill& still, std::ostream* out) {
        *out << still.timeLeft << " s left, shown as " << still.countdown;
        for (const auto& [position, taken] : still.ships)
            *out << fmt::format("; a ship at ({:.3f}, {:.3f}, {:.3f}) with {} taken", position.x, position.y,
                                position.z, taken);
        *out << "; " << still.shots.size() << " shots in the air";
    }
};

TEST_F(RaidTest, AnAdvertisementHoldsTheWholeFightUntilItEndsAndStillPays) {
    Play("fill-island\n give hq 50");
    StartRaid(3);
    // Long enough for the ships' first shots and the towers' aim; a shot is in the air for a third of a second.
    RunSeconds(6.0);
    ASSERT_TRUE(RunUntil([] { return !Scenes::ActiveRoot().GetAllInChildren<ProjectileScript>().empty(); }, 10.0));
    Journal journal;
    GlobalEvents::OnResetBoostCooldowns.Add(journal.Note("reset"));
    Platform::Ads().SetLength(20.0f);
    Play("tap ResetBoosts\n tap Confirm");
    ASSERT_TRUE(RunUntil([] { return Shown::Has({"SkipAd"}); }, 1.0));

    // Taken once the advertisement is on screen, when the fight must already be at rest. There is
    // at least one ship, and shots in the air are part of the comparison.
    const FightStill before = FightStill::Take();
    ASSERT_EQ(before.ships.size(), 3u);
    const double shownAt = Time::SinceStart();
    ASSERT_TRUE(RunUntil([] { return !Shown::Has({"SkipAd"}); }, 21.0));
    // The game's clock goes on through the 20 seconds of the advertisement; it is the fight alone
    // that waits.
    EXPECT_NEAR(Time::SinceStart() - shownAt, 20.0, 0.5);
    EXPECT_EQ(FightStill::Take(), before);
    EXPECT_EQ(State(), RARE_EVENT_STARTED);

    Play("wait 1\n see-no \"The pirates have escaped!\"");
    EXPECT_THAT(journal.Take(), ElementsAre("reset"));
    EXPECT_THAT(Mix::AudibleClips(), Contains("music_raid"));
    // One second of play after the advertisement costs one second of the countdown, so the 20
    // seconds are not charged late.
    EXPECT_NEAR(FightStill::Take().timeLeft, before.timeLeft - 1.0f, 0.1f);
    EXPECT_NE(FightStill::Take().ships, before.ships);
}

TEST_F(RaidTest, AnAdvertisementBetweenRaidsDoesNotBringTheNextOneCloser) {
    Play("give hq 50\n raids on");
    Raids().m_RandomSpawnTime = 1000.0f;
    Platform::Ads().SetLength(20.0f);
    const float before = Raids().m_TimeElapsed;
    Play("tap ResetBoosts\n tap Confirm\n wait 0.5\n see SkipAd\n wait 20\n see-no SkipAd");
    EXPECT_GT(Raids().m_TimeElapsed, before);
    // The clock moves only for the moments around the advertisement, well short of the 20 seconds
    // it lasts.
    EXPECT_LT(Raids().m_TimeElapsed, before + 2.0f);
}

TEST_F(RaidTest, TheCountdownTakesTheProgressBarsPlaceAndHidesInPictureMode) {
    StartRaid(1);
    Play("tap-at 0.5 0.5 3\n wait 0.5\n see-no HQProgressBar");
    Play("wait 1\n see Countdown\n tap PictureMode\n wait 1\n see-no Countdown\n tap Back\n wait 1\n see Countdown");
}

} // namespace
} // namespace plink
