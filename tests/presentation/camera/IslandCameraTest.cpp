#include "support/GameTest.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "foundation/settings/Global_GameSettings.h"
#include "hud/PlayerUIManager.h"
#include "presentation/camera/CameraObstacles.h"
#include "presentation/camera/FollowTargetScript.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "world/skins/IslandHeadManager.h"
#include "world/troops/TroopDataManager.h"
#include "world/troops/Troop_DataScript.h"

namespace plink {
namespace {

using enum PlinkCameraManager::CameraMode;

// The camera of the real island, under the real HUD.
class IslandCameraTest : public GameTest {
protected:
    void SetUp() override { Play("skip-tutorial"); }

    static PlinkCameraManager& Camera() { return *PlinkCameraManager::Instance(); }
};

// The head, the buildings and the island, and whether the camera stands in one of them or sees its anchor through one.
class ObstacleCameraTest : public IslandCameraTest {
protected:
    void SetUp() override {
        Play("raids off\n skip-tutorial\n give hq 100\n fill-island");
        CameraObstacles obstacles;
        obstacles.Find();
        ASSERT_GT(obstacles.All().size(), 50u) << "the head, its pedestal, the island and its buildings";
    }

    // The camera is in no obstacle; and whether every point between it and its anchor is outside every obstacle but
    // those that hold the anchor itself. The head moves as it breathes and bounces, so they are taken anew each time.
    static bool ExpectOutsideAndSee(std::string_view when) {
        const Vec3 camera = Camera().Owner().Position();
        const Vec3 anchor = Camera().m_CurrentCameraAnchor;
        SCOPED_TRACE(testing::Message() << when << ": camera " << camera.x << ' ' << camera.y << ' ' << camera.z
                                        << ", anchor " << anchor.x << ' ' << anchor.y << ' ' << anchor.z);
        const MeshRenderer& head = *IslandHeadManager::Instance()->m_IslandHeadMeshRenderer;
        EXPECT_FALSE(CameraObstacle(head.GetModel()->bounds, head.Owner().WorldMatrix()).Contains(camera))
            << "in the head";
        bool seen = true;
        CameraObstacles found;
        found.Find();
        const std::span<const CameraObstacle> obstacles = found.All();
        for (std::size_t index = 0; index < obstacles.size(); ++index) {
            const CameraObstacle& obstacle = obstacles[index];
            EXPECT_FALSE(obstacle.Contains(camera)) << "in obstacle " << index;
            if (obstacle.Contains(anchor, 0.01f))
                continue;
            for (int step = 1; step <= kSteps && seen; ++step)
                seen = !obstacle.Contains(Lerp(camera, anchor, float(step) / kSteps));
        }
        return seen;
    }

    // The view may lose what it follows only in the frame in which it turns or rises to find it again.
    static void FollowAndCheck(const std::string& what, int frames, const std::function<void(int)>& move) {
        int hidden = 0;
        for (int frame = 0; frame < frames; ++frame) {
            move(frame);
            RunFrames();
            hidden = ExpectOutsideAndSee(what + ", frame " + std::to_string(frame)) ? 0 : hidden + 1;
            EXPECT_LE(hidden, kFramesToFindAgain) << what << " hidden at frame " << frame;
        }
    }

    static constexpr int kFramesToFindAgain = 2;
    static constexpr int kSteps = 40;
};

// Something followed flies around the head, nearer and farther, while the camera keeps its angle, so that the head
// comes between them on every lap; and the troops that walk the roads between the buildings are followed in turn. The
// camera is never inside anything, and what it follows is hidden at most for the frames in which the view moves to
// see it again.
TEST_F(ObstacleCameraTest, TheFollowViewEntersNothingAndFindsWhatTheHeadOrABuildingHides) {
    SceneObject& flyer = NewObject("Flyer");
    const auto fly = [&flyer](int frame) {
        const float turn = float(frame) * 1.6f * kDegreesToRadians;
        const float radius = 4.4f + 0.9f * std::sin(turn * 0.37f);
        flyer.SetPosition({radius * std::sin(turn), 2.0f + 2.0f * std::sin(turn * 0.21f), radius * std::cos(turn)});
    };
    fly(0);
    Camera().SetCameraMode(PICTURE);
    flyer.Add<FollowTargetScript>().FollowThis();
    RunSeconds(1.0);
    ASSERT_EQ(Camera().m_CameraMode, FOLLOW);
    FollowAndCheck("flying", 450, fly);

    Play("fill-troops 6");
    int walkers = 0;
    for (const Handle<Troop_DataScript>& troop : TroopDataManager::Instance()->m_AllRuntimeTroops) {
        if (!troop->m_IsGroundUnit)
            continue;
        ++walkers;
        Camera().ResetCamera();
        Camera().SetCameraMode(PICTURE);
        troop->Owner().Get<FollowTargetScript>()->FollowThis();
        RunSeconds(1.0);
        FollowAndCheck(troop->Owner().Name(), 240, [](int) {});
    }
    EXPECT_GE(walkers, 2);
}

// Drags that try to tilt the view under the island and turn it into the head, from the nearest zoom, in each mode in
// which a drag moves the camera.
TEST_F(ObstacleCameraTest, DragsTakeTheViewNeitherUnderTheIslandNorIntoTheHead) {
    for (const auto mode : {STATIC, PICTURE, EDIT}) {
        SCOPED_TRACE(int(mode));
        Camera().ResetCamera();
        Camera().SetCameraMode(mode);
        Play("wait 2\n zoom 12\n wait 1");
        for (const char* drag :
             {"drag 0.5 0.5 0.5 0.95", "drag 0.5 0.5 0.5 0.95", "drag 0.5 0.5 0.05 0.6", "drag 0.5 0.5 0.95 0.45",
              "drag 0.5 0.95 0.5 0.1", "drag 0.2 0.5 0.9 0.9", "drag 0.5 0.2 0.5 0.9"}) {
            Play(drag);
            // The anchor is at the foot of the head, where nothing can see it.
            ExpectOutsideAndSee(drag);
            EXPECT_GE(Camera().Owner().Position().y, Camera().m_CurrentCameraAnchor.y - 1e-3f) << drag;
        }
    }
}

TEST_F(IslandCameraTest, AGlideWaitsWhileAPopupShows) {
    Camera().ZoomToNewLocation({4.0f, 0.0f, 2.0f}, 90.0f, 30.0f, 0.4f, STATIC);
    RunSeconds(0.2);
    const Vec3 halfway = Camera().m_CurrentCameraAnchor;
    ASSERT_GT(halfway.x, 0.5f);
    PlayerUIManager::Instance()->CreatePopup("Title", "Text", "Yes", "", {}, {});
    RunSeconds(2.0);
    EXPECT_EQ(Camera().m_CameraMode, ZOOM);
    EXPECT_EQ(Camera().m_CurrentCameraAnchor, halfway);

    Play("tap Confirm");
    RunSeconds(1.0);
    EXPECT_EQ(Camera().m_CameraMode, STATIC);
    EXPECT_NEAR(Camera().m_CurrentCameraAnchor.x, 4.0f, 1e-3f);
}

// A drag that begins on a shown widget is the widget's in every mode; the picture mode hides the HUD, so there a drag
// over where the top bar was turns the view. The edit mode moves the view's anchor instead of turning it.
TEST_F(IslandCameraTest, ADragThatBeginsOnAWidgetMovesNoView) {
    struct Case {
        PlinkCameraManager::CameraMode mode;
        const char* drag;
        bool moves;
    };
    const char* const kOverTopBar = "drag 0.3 0.02 0.7 0.02";
    const char* const kOverIsland = "drag 0.3 0.5 0.7 0.5";
    const char* const kFromEditButtons = "drag 0.5 0.91 0.1 0.6";
    for (const Case& c :
         {Case{STATIC, kOverTopBar, false}, Case{STATIC, kOverIsland, true}, Case{PICTURE, kOverTopBar, true},
          Case{EDIT, kOverTopBar, false}, Case{EDIT, kFromEditButtons, false}, Case{EDIT, kOverIsland, true}}) {
        if (c.mode == EDIT)
            Play("tap EditMode\n wait 0.5"); // with its own buttons
        else
            Camera().SetCameraMode(c.mode);
        RunSeconds(0.5);
        const float yaw = Camera().m_RotationAngle;
        const Vec3 anchor = Camera().m_CurrentCameraAnchor;
        Play(c.drag);
        RunSeconds(0.2);
        SCOPED_TRACE(testing::Message() << int(c.mode) << ' ' << c.drag);
        EXPECT_EQ(Camera().m_RotationAngle != yaw || glm::distance(Camera().m_CurrentCameraAnchor, anchor) > 1e-3f,
                  c.moves);
        Play("unwind");
        Camera().SetCameraMode(STATIC);
        Camera().ResetCamera();
        RunSeconds(2.0);
    }
}

// The wheel turned over an open menu scrolls its list or does nothing; only over the island does it zoom.
TEST_F(IslandCameraTest, TheWheelZoomsOnlyOverTheIsland) {
    Play("raids off\n tap MenuArrow\n wait 0.5\n tap TabFacilities\n wait 0.5");
    for (const char* const where : {"0.5 0.75", "0.26 0.96", "0.5 0.53"}) {
        SCOPED_TRACE(where);
        const float zoom = Camera().m_TargetCameraZoomValue;
        Play(std::string("zoom 2 ") + where);
        EXPECT_EQ(Camera().m_TargetCameraZoomValue, zoom);
    }
    Play("unwind");
    const float zoom = Camera().m_TargetCameraZoomValue;
    Play("zoom 2 0.5 0.3");
    EXPECT_NE(Camera().m_TargetCameraZoomValue, zoom);
}

// Buying a troop shows it and then follows it; the boost buttons make way for the camera's frame. Back on the island,
// whichever way the back button leaves, the view is the home view again, whatever angle it was left at.
TEST_F(IslandCameraTest, AfterFollowingABoughtTroopTheViewIsTheHomeViewAgain) {
    Play("raids off\n give hq 60\n fill-island\n give rudar 1e12");
    for (const bool exitsAtOnce : {true, false}) {
        SCOPED_TRACE(exitsAtOnce);
        Global_GameSettings::Instance()->m_CameraModeBackButtonExitsImmediatelyAlways = exitsAtOnce;
        Play("see BOOST_AUTOTAP_Button\n tap MenuArrow\n tap TabTroops\n tap TROOP_TIKO_01_1STAR/Buy\n tap Confirm");
        Play("wait 2\n see-no BOOST_AUTOTAP_Button\n see-no ResetBoosts");
        EXPECT_EQ(Camera().m_CameraMode, FOLLOW);
        Play("drag 0.2 0.5 0.9 0.3\n tap Back\n wait 1");
        if (!exitsAtOnce)
            Play("see-no BOOST_AUTOTAP_Button\n tap Back\n wait 1");
        Play("wait 2\n unwind\n see BOOST_AUTOTAP_Button");
        EXPECT_EQ(Camera().m_CameraMode, STATIC);
        EXPECT_NEAR(Camera().m_TiltAngle, 45.0f, 0.5f);
        EXPECT_NEAR(DeltaAngle(Camera().m_RotationAngle, 0.0f), 0.0f, 0.5f);
        EXPECT_NEAR(Camera().m_CurrentCameraZoomValue, 1.0f, 0.01f);
        EXPECT_EQ(Camera().m_CurrentCameraAnchor, Camera().m_DefaultCameraAnchor);
    }
}

} // namespace
} // namespace plink
