/*
 * Converts points between the world, the viewport and the screen, and makes the view for drawing.
 * The conversions and the projection all take their extents from HalfExtentAt, so what is picked
 * matches what is drawn. Cameras join a running set while enabled, and its last member is the main
 * one.
 */
#include "engine/render/Camera.h"

#include "engine/core/Screen.h"
#include "engine/scene/RunningSet.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace plink {
namespace {

// Keeps a point in the camera's own plane from dividing by zero.
constexpr float kSmallestDepth = 1.0e-5f;

} // namespace

Camera* Camera::Main() {
    const auto cameras = RunningSet<Camera>::All();
    return cameras.empty() ? nullptr : cameras.back();
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    // Going through both planes serves either projection: orthographic rays come out parallel. The
    // ray starts on the near plane.
    const Vec3 nearPoint = ScreenToWorldPoint({screenPoint, m_NearPlane});
    return {nearPoint, Normalized(ScreenToWorldPoint({screenPoint, m_FarPlane}) - nearPoint)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
    return WorldToViewportPoint(worldPoint) * Vec3(Screen::Size(), 1.0f);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const {
    return ViewportToWorldPoint(screenPoint / Vec3(Screen::Size(), 1.0f));
}

Vec3 Camera::WorldToViewportPoint(Vec3 worldPoint) const {
    // The conjugate undoes the rotation only if the quaternion has unit length.
    const Vec3 local = glm::conjugate(Owner().Rotation()) * (worldPoint - Owner().Position());
    const float depth = std::abs(local.z) < kSmallestDepth ? kSmallestDepth : local.z;
    // The z returned is the true depth, not the adjusted one, so it is negative for a point behind
    // the camera.
    return {Vec2(local) / HalfExtentAt(depth) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewportPoint) const {
    const Vec2 across = (Vec2(viewportPoint) * 2.0f - 1.0f) * HalfExtentAt(viewportPoint.z);
    return Owner().Position() + Owner().Rotation() * Vec3(across, viewportPoint.z);
}

View Camera::GetView() const {
    const Vec2 half = HalfExtentAt(m_NearPlane);
    return {Owner().Position(), Owner().Rotation(),
            m_Orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, m_NearPlane, m_FarPlane)
                           : glm::frustum(-half.x, half.x, -half.y, half.y, m_NearPlane, m_FarPlane)};
}

void Camera::OnEnable() {
    RunningSet<Camera>::Join(this);
}

void Camera::OnDisable() {
    RunningSet<Camera>::Leave(this);
}

Vec2 Camera::HalfExtentAt(float depth) const {
    // With a 60 degree field of view, depth 10 gives a half height of about 5.77, and twice that
    // in half width on a 2:1 screen. An orthographic camera ignores the depth.
    const float height =
        m_Orthographic ? m_OrthographicSize : depth * std::tan(m_FieldOfView * 0.5f * kDegreesToRadians);
    return {height * Screen::Size().x / Screen::Size().y, height};
}

} // namespace plink
