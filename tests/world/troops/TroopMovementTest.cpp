/*
 * Plays the game through scripted commands and simulated time, then checks where troops are, which
 * wander mode they hold and how the camera reacts. The first tests cover movement: a long soak of
 * many troops, followed by single ground, mixed and flying troops and the repulsor spheres that
 * push points out. They drive the AI components directly, by setting fields or planting tiles, and
 * then let time run. The tap tests share a fixture that puts one walker at a fixed spot, and they
 * compare the camera's view state or the walker's scale after taps. Order matters throughout,
 * since later expectations build on the time already run.
 */
#include "world/troops/TroopTest.h"

#include "economy/income/TappingManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "world/tiles/MapManager.h"
#include "world/tiles/TileDataRuntime.h"
#include "world/troops/AIManager.h"
#include "world/troops/AI_AirPeaceWander.h"
#include "world/troops/AI_GroundPeaceWander.h"
#include "world/troops/AI_MixedPeaceWander.h"

namespace plink {
namespace {

using TroopMovementTest = TroopTest;

// On the line between two neighbouring road tiles.
bool IsOnRoad(const std::set<TileDataRuntime*>& roads, Vec3 point) {
    // By the triangle inequality the two distances add up to the tile gap only on the segment
    // itself, and 1e-3 allows for rounding. With tiles 1 apart and a point 0.4 along, a sideways
    // offset of 0.02 sums to about 1.0008 and passes, while 0.03 gives about 1.0019 and fails.
    for (const TileDataRuntime* tile : roads) {
        const float behind = tile->GetDistanceFromPosition(point);
        for (const TileDataRuntime* next : tile->GetAdjacentTileRuntimes()) {
            if (behind < 0.5f && behind + next->GetDistanceFromPosition(point) <
                                     tile->GetDistanceFromPosition(next->m_GlobalPosition) + 1e-3f)
                return true;
        }
    }
    return false;
}

TEST_F(TroopMovementTest, FortyTroopsKeepToTheRoadsAndTheAirForTenMinutes) {
    Play("fill-troops 40");
    std::set<TileDataRuntime*> roads;
    // Roads are collected by drawing at random; the set drops repeats, and the many draws make it
    // unlikely that a tile is missed.
    for (int i = 0; i < 2000; ++i)
        roads.insert(MapManager::Instance()->GetRandomRoadTile());

    struct Track {
        Vec3 last{0.0f};
        float travelled = 0.0f;
        int inView = 0;
        std::set<WanderMode> modes;
    };
    // At 0.2 seconds a sample, 300 samples make one minute, so the loop below takes 3000.
    constexpr int kSamplesPerMinute = 300;
    std::vector<Track> tracks(40);
    for (int sample = 1; sample <= 10 * kSamplesPerMinute; ++sample) {
        RunSeconds(0.2);
        // Tracks are matched to troops by index, so a changed troop count would mix up their
        // histories.
        ASSERT_EQ(Troops().m_AllRuntimeTroops.size(), tracks.size());
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const Troop_DataScript& troop = *Troops().m_AllRuntimeTroops[i];
            const std::string& name = troop.Owner().Name();
            const Vec3 at = troop.Owner().Position();
            const auto* mixed = troop.Owner().Get<AI_MixedPeaceWander>();
            // Only a mixed troop reports a changing mode; the others get a fixed one from
            // m_IsGroundUnit.
            const WanderMode mode = mixed                  ? mixed->GetWanderMode()
                                    : troop.m_IsGroundUnit ? WanderMode::GROUND
                                                           : WanderMode::FLYING;
            ASSERT_TRUE(IsFinite(at) && IsFinite(troop.Owner().Forward())) << name;
            // Taking off and landing are exempt from both place checks, because a troop is then
            // neither on a road nor clear of the island.
            ASSERT_TRUE(mode != WanderMode::GROUND || IsOnRoad(roads, at)) << name;
            ASSERT_FALSE(mode == WanderMode::FLYING && IsInsideIsland(at)) << name;

            Track& track = tracks[i];
            track.travelled += glm::distance(std::exchange(track.last, at), at);
            track.inView += IsInView(troop.Owner());
            track.modes.insert(mode);
            // Every 600 samples the distance is read and reset in one step, so a troop that stops
            // later cannot pass on what it covered earlier.
            if (sample % (2 * kSamplesPerMinute) == 0) {
                EXPECT_GT(std::exchange(track.travelled, 0.0f), 5.0f) << name << " is stuck";
            }
        }
    }
    std::map<std::size_t, int> troopsByModeCount;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        ++troopsByModeCount[tracks[i].modes.size()];
        // In view for more than 2400 of the 3000 samples, which lets a troop leave the screen for
        // just under a fifth of the time.
        EXPECT_GT(tracks[i].inView, 8 * kSamplesPerMinute) << Troops().m_AllRuntimeTroops[i]->Owner().Name();
    }
    EXPECT_GT(troopsByModeCount[4], 0) << "a mixed troop walks, takes off, flies and lands";
    // Nobody may end with two or three modes: a troop either kept one throughout or went through
    // the full cycle.
    EXPECT_EQ(troopsByModeCount[1] + troopsByModeCount[4], 40);

    const auto names = [] {
        std::vector<std::string> all;
        for (const auto& troop : Troops().m_AllRuntimeTroops)
            all.push_back(troop->Owner().Name());
        return all;
    };
    // The names are copied as strings, so they can still be compared after the restart, order
    // included.
    const std::vector<std::string> before = names();
    Play("restart\n begin");
    EXPECT_EQ(names(), before);
}

TEST_F(TroopMovementTest, AWalkerTurnsBackAtADeadEndAndHurriesWithTheTapMeter) {
    TileDataRuntime start, end;
    end.m_GlobalPosition = kRight * 10.0f;
    start.AddAdjacentRuntime(end);
    end.AddAdjacentRuntime(start);
    SceneObject& troop = Place(kWalker);
    auto& walker = *troop.Get<AI_GroundPeaceWander>();
    walker.AddCurrentTrackedTile(start);
    walker.m_Speed = 0.5f;
    troop.SetPosition(start.m_GlobalPosition);

    // Waiting for the first movement keeps any initial standing time out of the one second
    // measured next.
    ASSERT_TRUE(RunUntil([&] { return troop.Position().x > 0.0f; }));
    RunSeconds(1.0);
    EXPECT_NEAR(troop.Position().x, 5.0f, 0.3f);
    EXPECT_TRUE(troop.Get<Animator>()->IsInState("Walk"));
    RunSeconds(6.0);
    EXPECT_EQ(troop.Position(), end.m_GlobalPosition) << "it rests for the walking time that was left";

    TappingManager& tapping = *TappingManager::Instance();
    ASSERT_TRUE(RunUntil([&] {
        // Tapping inside the predicate keeps the taps coming until the walker has left the dead
        // end.
        tapping.Plink({});
        return troop.Position().x < 10.0f;
    }));
    const float from = troop.Position().x;
    RunSeconds(0.2);
    // 3 units in 0.2 seconds is 15 a second, three times the 5 a second expected before the
    // tapping.
    EXPECT_NEAR(from - troop.Position().x, 3.0f, 0.2f);
    EXPECT_LT(troop.Forward().x, 0.9f);
}

TEST_F(TroopMovementTest, AMixedTroopRisesStraightUpAndComesDownAgain) {
    SceneObject& troop = Place(kMixed);
    auto& mixed = *troop.Get<AI_MixedPeaceWander>();
    // At 1.5 from the centre the troop is under the head, whose radius is 2 in IsInsideIsland; 4.0
    // below is clear of it.
    troop.SetPosition(kRight * 1.5f);
    mixed.StartTakeOff();
    EXPECT_EQ(mixed.GetWanderMode(), WanderMode::GROUND) << "the head is in the way";

    const Vec3 start = kRight * 4.0f;
    troop.SetPosition(start);
    mixed.Initialize(false);
    mixed.StartLanding();
    RunSeconds(5.9);
    EXPECT_EQ(mixed.GetWanderMode(), WanderMode::TAKINGOFF);
    EXPECT_EQ(troop.Position(), start);
    EXPECT_TRUE(troop.Get<Animator>()->IsInState("Fly"));
    // Together with the 5.9 seconds above, this leaves half a second of slack around the lift-off.
    // The exact comparison also rules out sideways drift.
    RunSeconds(mixed.m_LiftOffDuration + 0.5);
    EXPECT_EQ(troop.Position(), start + kUp * mixed.m_LiftOffHeight);

    mixed.StartLanding();
    ASSERT_TRUE(RunUntil([&] { return mixed.GetWanderMode() == WanderMode::GROUND; }, 400.0));
    const Vec3 landed = troop.Position();
    RunSeconds(9.5);
    EXPECT_EQ(troop.Position(), landed);
    EXPECT_TRUE(troop.Get<Animator>()->IsInState("Idle"));
}

TEST_F(TroopMovementTest, PointsAreMovedOutOfOverlappingSpheresInBoundedTime) {
    const auto addSphere = [](Vec3 centre, float radius) -> AI_AirRepulsor& {
        SceneObject& object = NewObject();
        object.SetPosition(centre);
        auto& repulsor = object.Add<AI_AirRepulsor>();
        repulsor.m_RepulseRadius = radius;
        RunFrames();
        return repulsor;
    };
    const Vec3 far = kRight * 100.0f;
    const AI_AirRepulsor& sphere = addSphere(far, 3.0f);
    // The random offsets are at most 1 long, so each point starts well inside the sphere of radius
    // 3 and has to end on its surface.
    for (int i = 0; i < 500; ++i) {
        const Vec3 moved = Flyer::RecalculatedPosition(sphere, far + Random::InsideUnitSphere());
        ASSERT_NEAR(glm::distance(moved, far), 3.0f, 0.001f);
    }

    // On the line between their centres, each of the two pushes the point into the other.
    addSphere(far + kRight * 4.0f, 3.0f);
    // The spheres span 97 to 103 and 101 to 107 on the x axis. The point at 102 lies in both, and
    // leaving either by the shortest way ends at 103 or 101, inside the other. The second point is
    // the centre itself, which has no direction leading out.
    for (const Vec3 point : {far + kRight * 2.0f, far})
        EXPECT_EQ(AIManager::AirRepulsorAt(Flyer::RecalculatedPosition(sphere, point)), nullptr);

    addSphere(Vec3(0.0f), 30.0f);
    EXPECT_EQ(AIManager::AirRepulsorAt(Troops().GetRandomSpawnPos()), nullptr) << "although the whole box is taken";
}

TEST_F(TroopMovementTest, AFlyerGoesAroundTheHeadAndCanFlyStraightUp) {
    SceneObject& troop = Place(kFlyer);
    auto& flyer = *troop.Get<AI_AirPeaceWander>();
    flyer.m_MaxDistanceFromCenter = 40.0f;
    troop.SetPosition({-4.0f, 4.3f, 0.0f});
    // The first two legs are purely vertical. The straight line of the third would pass through x
    // = 0 at height 4.3, inside the head, so the flyer needs a detour.
    for (const Vec3 destination : {Vec3(-4.0f, 6.0f, 0.0f), Vec3(-4.0f, 4.3f, 0.0f), Vec3(4.0f, 4.3f, 0.0f)}) {
        flyer.m_PlannedDestination = destination;
        EXPECT_TRUE(RunUntil(
            [&] {
                // Checked whenever the predicate runs, so the route counts and not just the
                // arrival.
                EXPECT_FALSE(IsInsideIsland(troop.Position()));
                return glm::distance(troop.Position(), destination) < 0.1f;
            },
            60.0));
    }
}

class TroopTapTest : public TroopTest {
protected:
    // A walker that stands in plain sight.
    void SetUp() override {
        // The base set-up skips the tutorial and has to come before a troop is placed.
        TroopTest::SetUp();
        m_Troop = Place(kWalker);
        m_Troop->SetPosition({0.0f, 0.0f, -4.0f});
        RunSeconds(0.6);
    }

    // The position is projected anew for each tap, so the tap still hits after the troop or camera
    // has moved.
    void TapTroop() { TapAt(OnScreen(m_Troop->Position() + kUp * 0.3f)); }

    Handle<SceneObject> m_Troop;
};

TEST_F(TroopTapTest, TheCameraViewsATappedTroopUntilItWalksOn) {
    TapTroop();
    EXPECT_TRUE(Cam().m_ViewingTroop);
    RunSeconds(4.5);
    EXPECT_EQ(Cam().m_CurrentCameraAnchor, Vec3(0.0f, 0.0f, -4.0f));
    // The view has to end between 4.5 and 8 seconds after the tap.
    RunSeconds(3.5);
    EXPECT_FALSE(Cam().m_ViewingTroop);
    EXPECT_NEAR(Cam().m_TargetCameraZoomValue, 1.0f, 0.01f);
}

TEST_F(TroopTapTest, TheTenthTapInARowMakesItGrowForHalfAMinute) {
    TapTroop();
    RunSeconds(1.0);
    // The tap before the pause must not count, or growth would start at tap 9 here. Tap 10 gives
    // 115 and tap 11 gives 130.
    for (int tap = 1; tap <= 11; ++tap) {
        TapTroop();
        EXPECT_EQ(m_Troop->LocalScale().y, tap < 10 ? 100.0f : 100.0f + 15.0f * float(tap - 9)) << tap;
    }
    EXPECT_LE(m_Troop->Get<AI_GroundPeaceWander>()->m_StateDurationRemaining, 20.0f);
    RunSeconds(29.0);
    EXPECT_EQ(m_Troop->LocalScale().y, 130.0f);
    // The growth must last beyond 29 seconds and be gone by 32.
    RunSeconds(3.0);
    EXPECT_EQ(m_Troop->LocalScale().y, 100.0f);
}

TEST_F(TroopTapTest, ATroopTakesNoTapsWhileThePlayerTapsForRudarOrDuringARaid) {
    Play("tap-at 0.5 0.3 10");
    TapTroop();
    EXPECT_FALSE(Cam().m_ViewingTroop);

    // Keeps the walker in its current state through the wait, so that the next tap is still aimed
    // at a standing troop.
    m_Troop->Get<AI_GroundPeaceWander>()->m_StateDurationRemaining = 100.0f;
    Play("wait 10\n raids now\n tap-while Dialogue");
    TapTroop();
    EXPECT_FALSE(Cam().m_ViewingTroop);
}

TEST_F(TroopTapTest, ATroopThatGoesWhileItIsViewedLetsTheCameraGo) {
    TapTroop();
    RunSeconds(1.0);
    // Without this, the last check would also pass if the view had never begun.
    ASSERT_TRUE(Cam().m_ViewingTroop);
    m_Troop->Destroy();
    RunFrames();
    EXPECT_FALSE(Cam().m_ViewingTroop);
}

TEST_F(TroopTapTest, PictureModeGoesOnFollowingTheViewedTroop) {
    TapTroop();
    Play("wait 1\n tap PictureMode\n wait 1");
    EXPECT_FALSE(Cam().m_ViewingTroop);
    EXPECT_EQ(Cam().m_CameraMode, PlinkCameraManager::CameraMode::FOLLOW);
}

} // namespace
} // namespace plink
