/*
 * Checks that the camera's ways between world and screen agree, by sending one point through the
 * projection, its inverse, a ray and the clip matrix, in perspective and orthographic mode alike.
 * Also checks that Camera::Main follows which cameras are enabled.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"
#include "support/EngineTest.h"

namespace plink {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, PointsRaysAndTheViewAgree) {
    auto& camera = NewObject().Add<Camera>();
    camera.Owner().SetPosition({1.0f, 8.0f, -10.0f});
    camera.Owner().LookAt({1.0f, 0.0f, 0.0f});
    const Vec3 rightAndAbove(2.0f, 1.0f, 0.0f);

    for (const bool orthographic : {false, true}) {
        camera.m_Orthographic = orthographic;
        const Vec3 onScreen = camera.WorldToScreenPoint(rightAndAbove);
        EXPECT_TRUE(glm::all(glm::greaterThan(Vec2(onScreen), Screen::Size() * 0.5f)));
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(onScreen), rightAndAbove), 0.001f);
        const Ray ray = camera.ScreenPointToRay(onScreen);
        // The plane passes through the point kUp with kUp as its normal, so it is y = 1, the
        // height of the test point.
        EXPECT_LT(glm::distance(ray.At(ray.HitPlane(kUp, kUp).value()), rightAndAbove), 0.001f);
        const Vec4 clip = camera.GetView().WorldToClip() * Vec4(rightAndAbove, 1.0f);
        // Clip space divided by w runs from -1 to 1; halving it and adding 0.5 gives a share of
        // the screen, which the size turns into pixels.
        EXPECT_LT(glm::distance((Vec2(clip) / clip.w * 0.5f + 0.5f) * Screen::Size(), Vec2(onScreen)), 0.1f);
        // This point is behind the camera, and a negative z is how the caller can tell.
        EXPECT_LT(camera.WorldToScreenPoint({0.0f, 9.0f, -20.0f}).z, 0.0f);
    }
}

TEST_F(CameraTest, TheLastOneEnabledIsTheMainOne) {
    EXPECT_EQ(Camera::Main(), nullptr);
    auto& first = NewObject().Add<Camera>();
    auto& second = NewObject().Add<Camera>();
    EXPECT_EQ(Camera::Main(), &second);
    // The role falls back to the camera enabled before, so hiding the newest one does not leave
    // the game without a main camera.
    second.Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), &first);
}

} // namespace
} // namespace plink
