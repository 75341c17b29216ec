/*
 * Checks the island camera, the level of detail that depends on its distance, and the separate
 * overview camera with its scripted paths. The first fixture instantiates the camera rig and runs
 * a frame; its tests then feed touches, change modes or send events, and run enough frames for the
 * movement to settle before they read angles, anchor and zoom. The overview tests build their own
 * objects on the plain engine fixture.
 */
#include "support/EngineTest.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "foundation/GlobalEvents.h"
#include "foundation/input/HalyardInputManager.h"
#include "presentation/camera/CameraData.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/CameraScene.h"
#include "presentation/camera/FollowTargetScript.h"
#include "presentation/camera/GroundPoint.h"
#include "presentation/camera/LODController.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "world/troops/AIManager.h"

#include <ranges>

namespace plink {
namespace {

using enum PlinkCameraManager::CameraMode;

// The middle of a screen 1080 pixels wide and 1920 high, the units in which the drags and touches
// are given.
constexpr Vec2 kMiddle{540.0f, 960.0f};

// Bounds the straight-line distance between two points and not each coordinate by itself.
MATCHER_P2(IsNear, expected, distance, "") {
    return glm::distance(arg, expected) <= distance;
}

class CameraTest : public EngineTest {
protected:
    CameraTest() : m_Camera(Instantiate("Root", AddCamera).GetInChildren<PlinkCameraManager>()) { RunFrames(); }

    Handle<PlinkCameraManager> m_Camera;
};

TEST_F(CameraTest, DragsOrbitAndZoomingStaysWithinTheLimits) {
    // A drag turns the view by 0.2 degrees a pixel: 300 pixels give 60 degrees, and 60 pixels the
    // other way raise the tilt from 45 to 57.
    Drag(kMiddle, kMiddle + Vec2(300.0f, -60.0f));
    EXPECT_NEAR(m_Camera->m_RotationAngle, 60.0f, 0.1f);
    EXPECT_NEAR(m_Camera->m_TiltAngle, 57.0f, 0.1f);

    // The wheel turns far beyond the limit, so the camera must stop at its nearest distance of
    // 2.5.
    InputFeed::TurnWheel(50.0f);
    RunSeconds(3.0);
    EXPECT_NEAR(glm::distance(m_Camera->Owner().Position(), m_Camera->m_CurrentCameraAnchor), 2.5f, 0.01f);

    InputFeed::TouchDown(1, {200.0f, 960.0f});
    InputFeed::TouchDown(2, {800.0f, 960.0f});
    // The fingers close from 600 to 400 pixels apart, which moves the zoom away from its nearest
    // value. The angle must stay at 60, so a pinch may not count as an orbit drag.
    InputFeed::TouchMove(2, {600.0f, 960.0f});
    RunFrames(3);
    EXPECT_NEAR(m_Camera->m_TargetCameraZoomValue, 0.4f, 1e-3f);
    EXPECT_NEAR(m_Camera->m_RotationAngle, 60.0f, 0.1f);
}

TEST_F(CameraTest, AGlideAnnouncesOnlyItsStartAndIgnoresInput) {
    int modeEvents = 0;
    GlobalEvents::OnCameraModeChanged.Add(m_Camera.Get(), [&] { ++modeEvents; });
    m_Camera->ZoomToNewLocation({4.0f, 0.0f, 2.0f}, 90.0f, 30.0f, 0.4f, EDIT);
    // This drag falls within the glide and must neither end it nor bend its course.
    Drag(kMiddle, Vec2(0.0f));
    EXPECT_EQ(m_Camera->m_CameraMode, ZOOM);
    RunSeconds(0.4);
    EXPECT_EQ(m_Camera->m_CameraMode, EDIT);
    // The mode changes twice, to ZOOM and then to EDIT, yet only one event is sent.
    EXPECT_EQ(modeEvents, 1);
    // The zoom of 0.4 puts the camera 10 from its anchor. At a tilt of 30 degrees that is 8.66
    // back along x and 5 up.
    EXPECT_THAT(m_Camera->Owner().Position(), IsNear(Vec3(4.0f - 8.66f, 5.0f, 2.0f), 0.01f));

    m_Camera->ResetCamera();
    m_Camera->ResetCameraAngle();
    RunSeconds(5.0);
    EXPECT_EQ(m_Camera->m_CurrentCameraAnchor, m_Camera->m_DefaultCameraAnchor);
    EXPECT_NEAR(m_Camera->m_TiltAngle, 45.0f, 0.1f);
    EXPECT_NEAR(m_Camera->m_RotationAngle, 0.0f, 0.1f);
}

TEST_F(CameraTest, AnEditDragKeepsTheGroundUnderTheFingerAndTheIslandInReach) {
    m_Camera->SetCameraMode(EDIT);
    // The point must be taken before the drag, as the same pixel shows other ground afterwards.
    const Vec3 grabbed = *GroundPointAt(kMiddle);
    Drag(kMiddle, {800.0f, 700.0f});
    EXPECT_THAT(*GroundPointAt({800.0f, 700.0f}), IsNear(grabbed, 0.01f));
    EXPECT_TRUE(m_Camera->HasCameraMovedAtLeast(1.0f));
    // Four drags of 900 pixels would carry the anchor far off, but it stops 15 from the origin.
    for (int drag = 0; drag < 4; ++drag)
        Drag({100.0f, 960.0f}, {1000.0f, 960.0f});
    EXPECT_NEAR(glm::length(m_Camera->m_CurrentCameraAnchor), 15.0f, 0.01f);
}

TEST_F(CameraTest, ATargetCanBeFollowedAgainAndMayBeDestroyed) {
    SceneObject& troop = NewObject();
    auto& trigger = troop.Add<FollowTargetScript>();
    trigger.FollowThis();
    // The first call leaves the camera STATIC. In the rounds below UnfollowTarget comes first, and
    // then the trigger takes hold each time.
    EXPECT_EQ(m_Camera->m_CameraMode, STATIC);

    for (int round = 0; round < 2; ++round) {
        m_Camera->UnfollowTarget();
        RunSeconds(1.0);
        trigger.FollowThis();
        RunSeconds(1.0);
        EXPECT_EQ(m_Camera->m_CameraMode, FOLLOW);
    }
    troop.SetPosition({3.0f, 1.0f, 0.0f});
    RunFrames();
    // The target goes while it is still followed, and the anchor must stay at its last position.
    troop.Destroy();
    RunFrames(5);
    EXPECT_EQ(m_Camera->m_CurrentCameraAnchor, Vec3(3.0f, 1.0f, 0.0f));
}

TEST_F(CameraTest, ARepulsorPushesTheCameraOntoItsSphere) {
    NewObject().Add<AIManager>();
    auto& repulsor = NewObject().Add<Camera_Repulsor>();
    repulsor.m_RepulseRadius = 30.0f;
    RunFrames(2);
    // The repulsor stands at the origin, so the camera's distance from there must equal the
    // radius.
    EXPECT_NEAR(glm::length(m_Camera->Owner().Position()), 30.0f, 1e-3f);
}

TEST_F(CameraTest, DetailDoesNotFlickerAtARange) {
    auto& detail = NewObject().Add<LODController>();
    const Handle<SceneObject> low = detail.m_LowLOD.emplace_back(NewObject());
    const Handle<SceneObject> medium = detail.m_MedLOD.emplace_back(NewObject());
    using enum LODState;
    // The state depends on the direction of travel near a range: 4.03 is still HIGH on the way out
    // but MED on the way back from 4.1, and 10.01 is MED when coming from nearer and LOW when
    // coming from 12.
    const std::pair<float, LODState> walk[] = {{4.03f, HIGH}, {4.1f, MED},   {4.03f, MED}, {10.01f, MED},
                                               {12.0f, LOW},  {10.01f, LOW}, {3.0f, HIGH}};
    for (const auto& [distance, state] : walk) {
        detail.Owner().SetPosition(m_Camera->Owner().Position() + kRight * distance);
        // The second frame at the same distance shows that the state holds and does not alternate.
        for (int frame = 0; frame < 2; ++frame) {
            RunFrames();
            EXPECT_EQ(detail.GetState(), state) << distance;
        }
        // The low list is hidden only in LOW, whereas the medium list is shown only in HIGH.
        EXPECT_EQ(low->IsActive(), state != LOW);
        EXPECT_EQ(medium->IsActive(), state == HIGH);
    }
}

TEST_F(CameraTest, DetailIsTestedTenControllersAFrameInTurn) {
    std::vector<Handle<LODController>> controllers;
    for (int i = 0; i < 25; ++i) {
        auto& detail = NewObject().Add<LODController>();
        detail.Owner().SetPosition(m_Camera->Owner().Position() + kRight * 12.0f);
        controllers.emplace_back(detail);
    }
    // Writes one letter per controller in order of creation. H stands for whatever is not LOW, so
    // the strings show how far the turn has come.
    const auto lowOnes = [&] {
        std::string states;
        for (const auto& detail : controllers)
            states += detail->GetState() == LODState::LOW ? 'L' : 'H';
        return states;
    };
    RunFrames();
    EXPECT_EQ(lowOnes(), "LLLLLLLLLLHHHHHHHHHHHHHHH");
    RunFrames();
    EXPECT_EQ(lowOnes(), "LLLLLLLLLLLLLLLLLLLLHHHHH");

    // Leaving the list shortens it; the turn goes on without running past its end.
    for (int i = 0; i < 20; ++i)
        controllers[std::size_t(i)]->Owner().Destroy();
    // At 5 the right state is MED. These five have not been tested yet, so they reach it only if
    // the single frame below gets to them all.
    for (const auto& detail : controllers | std::views::drop(20))
        detail->Owner().SetPosition(m_Camera->Owner().Position() + kRight * 5.0f);
    RunFrames();
    for (const auto& detail : controllers | std::views::drop(20))
        EXPECT_EQ(detail->GetState(), LODState::MED);
}

TEST_F(CameraTest, TheOpeningShotsSpinAndThenShowTheHeadTheStructureAndThePort) {
    const float yaw = m_Camera->m_RotationAngle;
    GlobalEvents::SendTutorialCameraEvent(0);
    RunSeconds(2.0);
    // The spin runs at 5 degrees a second.
    EXPECT_NEAR(DeltaAngle(yaw, m_Camera->m_RotationAngle), 10.0f, 0.2f);
    Drag(kMiddle, kMiddle + Vec2(300.0f, 0.0f));
    // An obeyed drag would add 60 degrees; the small allowance covers the spin during the frames
    // that the drag takes.
    EXPECT_NEAR(DeltaAngle(yaw, m_Camera->m_RotationAngle), 10.0f + 0.2f * 6, 0.2f) << "the spin ignores drags";

    struct Shot {
        int id;
        Vec3 anchor;
        float tilt, zoom;
    };
    for (const Shot& shot : {Shot{1, {0.0f, 3.0f, 0.0f}, 45.0f, 0.4f}, Shot{2, {4.4f, 2.0f, -3.0f}, 45.0f, 0.1f},
                             Shot{3, {-6.0f, -1.0f, 3.5f}, 0.0f, 0.4f}}) {
        GlobalEvents::SendTutorialCameraEvent(shot.id);
        EXPECT_EQ(m_Camera->m_CameraMode, ZOOM);
        RunSeconds(1.0);
        SCOPED_TRACE(shot.id);
        EXPECT_EQ(m_Camera->m_CameraMode, STATIC);
        EXPECT_THAT(m_Camera->m_CurrentCameraAnchor, IsNear(shot.anchor, 1e-3f));
        EXPECT_NEAR(m_Camera->m_TiltAngle, shot.tilt, 1e-3f);
        EXPECT_NEAR(m_Camera->m_CurrentCameraZoomValue, shot.zoom, 1e-3f);
        // The first shot is anchored straight above the origin, so it has no horizontal direction
        // to compare.
        if (shot.id > 1) {
            // The camera looks across the island's middle at what it shows.
            const Vec3 across = shot.anchor - m_Camera->Owner().Position();
            EXPECT_GT(glm::dot(Vec3(across.x, 0.0f, across.z), -Vec3(shot.anchor.x, 0.0f, shot.anchor.z)), 0.0f);
        }
    }
    const float settled = m_Camera->m_RotationAngle;
    RunSeconds(2.0);
    EXPECT_EQ(m_Camera->m_RotationAngle, settled) << "the spin stopped at the first shot";
}

using OverviewCameraTest = EngineTest;

TEST_F(OverviewCameraTest, ItDragsOverTheGroundUnlessLocked) {
    NewObject().Add<HalyardInputManager>();
    auto& manager = NewObject().Add<CameraManager>();
    manager.m_OverviewLookAt = NewObject();
    manager.m_OverviewCamera = NewObject().Add<Camera>().Owner();
    manager.m_CameraHeightOffset = manager.m_CameraBackOffset = {{0.0f, 10.0f}};
    manager.m_ShowInputDebug = true;
    RunFrames();

    // Locks are counted: after two of them, one release still leaves the drag without effect, and
    // only the second frees the camera.
    GlobalEvents::SendLockCameraInputEvent();
    GlobalEvents::SendLockCameraInputEvent();
    GlobalEvents::SendReleaseCameraInputEvent();
    Drag(kMiddle, {900.0f, 960.0f});
    EXPECT_TRUE(manager.IsCameraLookingAt(Vec3(0.0f), 0.01f));
    GlobalEvents::SendReleaseCameraInputEvent();
    Drag(kMiddle, {900.0f, 960.0f});
    // The ground follows the finger, so the origin now appears where the drag ended.
    EXPECT_NEAR(CameraManager::GetWorldToScreenPoint(Vec3(0.0f)).x, 900.0f, 1.0f);

    manager.StartRoutine(manager.ZoomingOut());
    RunSeconds(1.0);
    EXPECT_TRUE(manager.IsCameraLookingAt(Vec3(0.0f), 0.01f));
}

TEST_F(OverviewCameraTest, ScriptedPathsReportTheirEndOnce) {
    BezierCurveCameraData swoop;
    RotatingCameraData orbit;
    for (CameraData* path : std::initializer_list<CameraData*>{&swoop, &orbit}) {
        SceneObject& camera = NewObject();
        int ends = 0;
        // The listener refers to the local count, so the camera it is registered for is destroyed
        // before the count goes out of scope.
        GlobalEvents::OnVictorySequenceComplete.Add(&camera, [&] { ++ends; });
        path->m_SendVictorySequenceEventOnComplete = true;
        path->ActivateCamera(
            {.m_CameraTargetPosition = {10.0f, 0.0f, 0.0f}, .m_CameraFocusPosition = {0.0f, 0.0f, 9.0f}});
        // The steps add up to 3 seconds, and the end may be reported once only, however many
        // updates come after it.
        for (int step = 0; step < 300; ++step)
            path->UpdateCamera(camera, 0.01f);
        EXPECT_EQ(ends, 1);
        EXPECT_LT(AngleBetween(camera.Forward(), Vec3(0.0f, 0.0f, 9.0f) - camera.Position()), 1.0f);
        camera.Destroy();
        RunFrames();
    }
}

} // namespace
} // namespace plink
