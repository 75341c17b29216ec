#include "presentation/camera/CameraObstacles.h"
#include "presentation/camera/PlinkCameraManager.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

// The camera stays out of the island's solid things and keeps them from standing between it and its anchor. It first
// rises over what is in the way, as someone would who leans to see past a head, and where that is not enough it goes
// around it; until it has, it comes nearer, in front of the obstacle.
namespace plink {

namespace {

// The near plane and a little more, so that nothing is cut open in front of the lens.
constexpr float kClearance = 0.45f;
constexpr float kHighestTilt = 80.0f;
constexpr float kLiftStep = 5.0f;
// Rising is quick, so that the view is seldom pulled in; settling back is slow, so that it does not bob.
constexpr float kLiftRisePerSecond = 720.0f;
constexpr float kLiftFallPerSecond = 30.0f;
// Nearer or farther than wanted by less than this is no reason to rise.
constexpr float kCloseEnough = 0.05f;
// Around what hides the anchor at every height: in steps, and at a few heights.
constexpr float kTurnStep = 15.0f;
constexpr float kTurningLifts[] = {0.0f, 15.0f, 30.0f};
constexpr float kTurnPerSecond = 720.0f;
// Any open view is better than one through something.
constexpr float kHiddenView = 1000.0f;

Vec3 ViewDirection(float tilt, float yaw) {
    return FromEuler({tilt, yaw, 0.0f}) * kForward;
}

} // namespace

float PlinkCameraManager::ShownTilt() const {
    return m_TiltLift > 0.0f ? std::max(m_TiltAngle, std::min(m_TiltAngle + m_TiltLift, kHighestTilt)) : m_TiltAngle;
}

// Only what the camera follows or views has to be kept in sight. Other anchors, such as the home view's at the foot of
// the head, need not be seen: the head is what that view shows, also when it hovers or rises off its foot, and a
// building that comes between on a turn is no reason to jump nearer.
bool PlinkCameraManager::KeepsAnchorInSight() const {
    return ModeAhead() == CameraMode::FOLLOW || m_ViewingTroop;
}

// The least lift at which the camera can stand where it wants to, or else the one that brings it nearest to that.
// Where what it follows is hidden at every height, the shortest turn around it to where it is not; the player's angle
// on any other anchor is theirs to keep.
PlinkCameraManager::OpenView PlinkCameraManager::FindOpenView(Vec3 anchor, float length) {
    const bool follows = KeepsAnchorInSight();
    const auto miss = [&](float lift, float turn) {
        const Vec3 back = -ViewDirection(m_TiltAngle + lift, m_RotationAngle + turn);
        const ClearStretch stretch = m_Obstacles.Along(anchor, back, kClearance, follows);
        return std::abs(stretch.Clamp(length) - length) + (stretch.IsOpen() ? 0.0f : kHiddenView);
    };
    OpenView best;
    float bestMiss = std::numeric_limits<float>::max();
    for (float lift = 0.0f; m_TiltAngle + lift <= kHighestTilt + 1e-3f && bestMiss >= kCloseEnough; lift += kLiftStep) {
        if (const float missed = miss(lift, 0.0f); missed < bestMiss - kCloseEnough) {
            best.lift = lift;
            bestMiss = missed;
        }
    }
    if (bestMiss < kHiddenView || !follows)
        return best;
    for (float turn = kTurnStep; turn <= 180.0f; turn += kTurnStep)
        for (const float way : {1.0f, -1.0f})
            for (const float lift : kTurningLifts)
                if (m_TiltAngle + lift <= kHighestTilt && miss(lift, way * turn) < kHiddenView)
                    return {lift, way * turn};
    return best;
}

void PlinkCameraManager::KeepClearOfObstacles() {
    m_Obstacles.Find();
    const Vec3 anchor = m_CurrentCameraAnchor;
    const Vec3 offset = Owner().Position() - anchor;
    const float length = glm::length(offset);
    if (m_Obstacles.All().empty() || length <= 0.0f)
        return;

    // A glide keeps to its own path, and the opening's spin to its own; both end where nothing is in the way.
    if (m_CameraMode != CameraMode::ZOOM && !m_InspectionCamera) {
        const OpenView view = FindOpenView(anchor, m_DefaultCameraViewVectorLength * m_CurrentCameraZoomValue);
        const float rate = view.lift > m_TiltLift ? kLiftRisePerSecond : kLiftFallPerSecond;
        m_TiltLift = MoveTowards(m_TiltLift, view.lift, rate * Time::Delta());
        m_RotationAngle += MoveTowards(0.0f, view.turn, kTurnPerSecond * Time::Delta());
    }

    const Vec3 back = offset / length;
    const float clear = m_Obstacles.Along(anchor, back, kClearance, KeepsAnchorInSight()).Clamp(length);
    if (clear != length) {
        const Vec3 position = anchor + back * clear;
        Owner().SetPosition(position);
        UpdateForward(anchor, position);
    }
}

} // namespace plink
