#include "support/GameTest.h"

#include "hud/PlayerUIManager.h"
#include "presentation/camera/PlinkCameraManager.h"

namespace plink {
namespace {

using enum PlinkCameraManager::CameraMode;

// The camera of the real island, under the real HUD.
class IslandCameraTest : public GameTest {
protected:
    void SetUp() override { Play("skip-tutorial"); }

    static PlinkCameraManager& Camera() { return *PlinkCameraManager::Instance(); }
};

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

TEST_F(IslandCameraTest, OnlyPictureModeTurnsTheViewFromADragOverTheHud) {
    struct Case {
        PlinkCameraManager::CameraMode mode;
        const char* drag;
        bool turns;
    };
    const char* const kOverTopBar = "drag 0.3 0.02 0.7 0.02";
    const char* const kOverIsland = "drag 0.3 0.5 0.7 0.5";
    for (const Case& c :
         {Case{STATIC, kOverTopBar, false}, Case{STATIC, kOverIsland, true}, Case{PICTURE, kOverTopBar, true}}) {
        Camera().SetCameraMode(c.mode);
        const float yaw = Camera().m_RotationAngle;
        Play(c.drag);
        SCOPED_TRACE(testing::Message() << int(c.mode) << ' ' << c.drag);
        EXPECT_EQ(Camera().m_RotationAngle != yaw, c.turns);
        Camera().ResetCamera();
        RunSeconds(2.0);
    }
}

} // namespace
} // namespace plink
