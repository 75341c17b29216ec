/*
 * Places the camera from an anchor point, a tilt, a yaw and a zoom, and turns it to face the
 * anchor. Requests from elsewhere set targets, limits or the mode; OnFrame then reads input, lets
 * UpdateMode bring the current values toward the targets, and last shifts the result away from
 * repulsors and obstacles. A glide replaces the easing with a timed blend from a stored start, and
 * the inspection spin bypasses both until the tutorial ends it.
 */
#include "presentation/camera/PlinkCameraManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"
#include "hud/panels/UI_Panel.h"
#include "presentation/camera/Camera_Repulsor.h"
#include "world/troops/AIManager.h"

namespace plink {

namespace {

constexpr float kHomeTilt = 45.0f;
constexpr float kHomeYaw = 0.0f;
constexpr float kHomeZoom = 1.0f;
constexpr float kGlideSeconds = 0.5f;
// This and the two rates below are multiplied by m_ResetCameraSpeed, so one setting governs both
// the spin and the return to the home angles.
constexpr float kSpinDegreesPerSecond = 5.0f;
constexpr float kTiltResetRate = 5.0f;
constexpr float kYawResetRate = 3.0f;

float YawAlong(Vec3 direction) {
    return ToEuler(LookRotation(direction)).y;
}

// Only the first touch counts, so lifting a second finger is not a release.
bool WasPointerReleased() {
    const auto touches = Input::Touches();
    return !touches.empty() && (touches[0].phase == TouchPhase::Ended || touches[0].phase == TouchPhase::Cancelled);
}

} // namespace

float PlinkCameraManager::YawTowardCentre(Vec3 position) {
    return YawAlong({-position.x, 0.0f, -position.z});
}

void PlinkCameraManager::Initialise() {
    ResetDefaultCameraLimits();
    // Current and target zoom start equal, so nothing eases at first. The current anchor is not
    // set here; in STATIC, UpdateMode carries it to the default one over the following frames.
    m_TargetCameraZoomValue = m_CurrentCameraZoomValue = m_ZoomValue;
    m_TargetCameraAnchor = m_DefaultCameraAnchor;
    m_TiltAngle = std::clamp(m_TiltAngle, m_MinTiltAngle, m_MaxTiltAngle);
    Place();
    SetCameraMode(CameraMode::STATIC);
}

void PlinkCameraManager::OnEnable() {
    RegisterInstance();
    GlobalEvents::OnTutorialCameraEvent.Add(this, &PlinkCameraManager::HandleTutorialCameraEvent);
}

void PlinkCameraManager::OnStart() {
    ResetInput();
}

void PlinkCameraManager::OnDisable() {
    GlobalEvents::OnTutorialCameraEvent.Remove(this, &PlinkCameraManager::HandleTutorialCameraEvent);
}

void PlinkCameraManager::OnFrame() {
    if (m_InspectionCamera) {
        UpdateInspection();
        ResetInput();
        return;
    }
    // Returning here freezes the view for the frame. A running glide pauses too, because its clock
    // advances only in UpdateGlide, and it resumes from the same point.
    if (WasPointerReleased() || UI_Panel::CoversIsland()) {
        ResetInput();
        return;
    }
    if (m_CameraMode != CameraMode::ZOOM)
        ReadInput();
    UpdateMode();
    // UpdateMode has already placed the camera, so the angles changed here show in the next frame.
    if (m_ResettingRotation)
        UpdateAngleReset();
    AvoidRepulsors();
    KeepClearOfObstacles();
}

void PlinkCameraManager::SetCameraMode(CameraMode newMode) {
    m_CameraMode = newMode;
    GlobalEvents::SendCameraModeChangedEvent();
}

// The angles take their new values at once; the anchor, the zoom and the camera's position are
// what blend. The start is read from where the object stands, so a glide begun during another one
// continues from there without a jump.
void PlinkCameraManager::ZoomToNewLocation(Vec3 overrideAnchorPosition, float overrideRotationAngle,
                                           float overrideTiltAngle, float overrideZoomValue, CameraMode targetMode) {
    m_ResettingRotation = false;
    m_TiltLift = 0.0f;
    m_TargetCameraAnchor = overrideAnchorPosition;
    m_RotationAngle = overrideRotationAngle;
    m_TiltAngle = overrideTiltAngle;
    m_TargetCameraZoomValue = overrideZoomValue;
    // Set before the mode changes, so that ModeAhead already gives the right answer to whoever
    // handles the event.
    m_TargetMode = targetMode;
    SetCameraMode(CameraMode::ZOOM);
    m_StartingLerpCameraPosition = Owner().Position();
    m_StartingLerpCameraAnchor = m_CurrentCameraAnchor;
    m_StartingLerpCameraZoom = m_CurrentCameraZoomValue;
    m_ZoomTimeElapse = 0.0f;
}

void PlinkCameraManager::ZoomToNewLocation(Vec3 overrideAnchorPosition, CameraMode targetMode) {
    GlideTo(overrideAnchorPosition, m_TargetCameraZoomValue, targetMode);
}

void PlinkCameraManager::FollowTarget(SceneObject& target, float zoomValue, bool useGroundUnitCamLimits) {
    Follow(target, zoomValue, useGroundUnitCamLimits, CameraMode::FOLLOW);
}

void PlinkCameraManager::FollowTargetInteract(SceneObject& target, float zoomValue, bool useGroundUnitCamLimits,
                                              bool rotateTroop) {
    // The glide ends in STATIC, which does not track anything by itself; this flag is what makes
    // UpdateMode hold the anchor on the target.
    m_ViewingTroop = true;
    m_RotateTroop = rotateTroop;
    Follow(target, zoomValue, useGroundUnitCamLimits, CameraMode::STATIC);
}

// The way home keeps no angle of the followed object's, or the view would be left looking at the back of the head.
void PlinkCameraManager::UnfollowTarget() {
    ZoomToNewLocation(m_DefaultCameraAnchor, kHomeYaw, kHomeTilt, kHomeZoom, CameraMode::PICTURE);
    ResetDefaultCameraLimits();
}

void PlinkCameraManager::GlideTo(Vec3 anchor, float zoom, CameraMode targetMode) {
    ZoomToNewLocation(anchor, m_RotationAngle, m_TiltAngle, zoom, targetMode);
    ResetDefaultCameraLimits();
}

void PlinkCameraManager::Follow(SceneObject& target, float zoomValue, bool useGroundUnitCamLimits,
                                CameraMode targetMode) {
    m_FollowTarget = target;
    // The glide heads for where the target stands now; once it ends, UpdateMode puts the anchor on
    // the target wherever it has gone. GlideTo also restores the default limits, so narrower ones
    // have to be set after it.
    GlideTo(target.Position(), zoomValue, targetMode);
    // Looking at a walker from below would put the camera inside the island.
    if (useGroundUnitCamLimits)
        SetCameraLimits(0.1f, 1.5f, 10.0f, 80.0f);
}

void PlinkCameraManager::HandleTutorialCameraEvent(int tutorialState) {
    switch (tutorialState) {
    case 0:
        m_InspectionCamera = true;
        break;
    case 1:
        // While this is set, OnFrame runs the spin and returns, so the glide below could not
        // advance.
        m_InspectionCamera = false;
        ZoomToNewLocation({0.0f, 3.0f, 0.0f}, m_RotationAngle, kHomeTilt, 0.4f, CameraMode::STATIC);
        break;
    case 2:
        ZoomToNewLocation({4.4f, 2.0f, -3.0f}, YawAlong({-4.4f, 0.0f, 3.0f}), kHomeTilt, 0.1f, CameraMode::STATIC);
        break;
    case 3:
        ZoomToNewLocation({-6.0f, -1.0f, 3.5f}, YawAlong({6.0f, 0.0f, -1.0f}), 0.0f, 0.4f, CameraMode::STATIC);
        break;
    default:
        break;
    }
}

// Those who reset the camera mean the home view, whatever angle a glide or a followed object has left.
void PlinkCameraManager::ResetCamera() {
    GoHome();
    ResetCameraAngle();
    // This also drops a running glide, since UpdateGlide runs only in ZOOM.
    SetCameraMode(CameraMode::STATIC);
    GlobalEvents::SendCameraResetEvent();
}

void PlinkCameraManager::ResetCameraAnchor() {
    // In FOLLOW the anchor is taken from the target, so the home anchor set below would have no
    // effect until the mode changes.
    if (m_CameraMode == CameraMode::FOLLOW) {
        SetCameraMode(CameraMode::PICTURE);
        m_FollowTarget = nullptr;
    }
    GoHome();
    GlobalEvents::SendCameraResetEvent();
}

// Only sets the targets: the following frames take the view there.
void PlinkCameraManager::GoHome() {
    ResetDefaultCameraLimits();
    m_TargetCameraAnchor = m_DefaultCameraAnchor;
    m_TargetCameraZoomValue = kHomeZoom;
    // Must follow the restored defaults, or the tilt would be held to a followed object's limits.
    m_TiltAngle = std::clamp(m_TiltAngle, m_MinTiltAngle, m_MaxTiltAngle);
    Place();
}

void PlinkCameraManager::ResetDefaultCameraLimits() {
    SetCameraLimits(m_DefaultMinZoomLimit, m_DefaultMaxZoomLimit, m_DefaultMinTiltAngle, m_DefaultMaxTiltAngle);
}

// A maximum below its minimum is raised to it, because std::clamp requires ordered bounds: 0.5 and
// 0.2 become 0.5 and 0.5. Present values are not touched until the next clamp.
void PlinkCameraManager::SetCameraLimits(float minZoom, float maxZoom, float minTilt, float maxTilt) {
    m_MinZoomLimit = minZoom;
    m_MaxZoomLimit = std::max(minZoom, maxZoom);
    m_MinTiltAngle = minTilt;
    m_MaxTiltAngle = std::max(minTilt, maxTilt);
}

void PlinkCameraManager::UpdateForward(Vec3 target, Vec3 vectorBase) {
    Owner().SetRotation(LookRotation(target - vectorBase));
}

void PlinkCameraManager::UpdateMode() {
    if (m_CameraMode == CameraMode::ZOOM) {
        UpdateGlide();
        return;
    }
    if (m_CameraMode == CameraMode::EDIT) {
        // No easing here, so that the grabbed ground keeps up with the finger.
        m_CurrentCameraAnchor = m_TargetCameraAnchor;
    } else if (m_CameraMode == CameraMode::FOLLOW || m_ViewingTroop) {
        // The view stays where a destroyed target was last.
        if (m_FollowTarget)
            m_CurrentCameraAnchor = m_FollowTarget->Position();
    } else {
        m_CurrentCameraAnchor =
            MoveTowards(m_CurrentCameraAnchor, m_TargetCameraAnchor, Time::Delta() * m_MoveLerpSpeed);
    }
    // Wheel and pinch add to the target without a bound, so it is brought into range before the
    // zoom eases toward it.
    m_TargetCameraZoomValue = std::clamp(m_TargetCameraZoomValue, m_MinZoomLimit, m_MaxZoomLimit);
    EaseZoom();
    m_TiltAngle = std::clamp(m_TiltAngle, m_MinTiltAngle, m_MaxTiltAngle);
    Place();
}

void PlinkCameraManager::UpdateInspection() {
    m_CurrentCameraAnchor = m_TargetCameraAnchor;
    EaseZoom();
    Place();
    m_RotationAngle += Time::Delta() * kSpinDegreesPerSecond * m_ResetCameraSpeed;
}

void PlinkCameraManager::UpdateGlide() {
    // Counts in fractions of the glide: a frame of 0.1 s adds 0.2, so five such frames finish it.
    // The last step may pass 1, which is why the exact targets are assigned below.
    const float progress = m_ZoomTimeElapse += Time::Delta() / kGlideSeconds;
    Vec3 position = PositionFor(m_TargetCameraZoomValue);
    m_CurrentCameraAnchor = Lerp(m_StartingLerpCameraAnchor, m_TargetCameraAnchor, progress);
    m_CurrentCameraZoomValue = Lerp(m_StartingLerpCameraZoom, m_TargetCameraZoomValue, progress);
    if (progress >= 1.0f) {
        m_CurrentCameraAnchor = m_TargetCameraAnchor;
        m_CurrentCameraZoomValue = m_TargetCameraZoomValue;
        m_CameraMode = m_TargetMode;
    } else {
        // The straight way may cut across the island; swing around it instead.
        position = Lerp(m_StartingLerpCameraPosition, position, progress);
        const Vec3 offset = position - m_CurrentCameraAnchor;
        // Halfway from zoom 1 to 0.4 with a view length of 25, a point nearer to the anchor than
        // 25 * 0.4 = 10 is pushed out to 25 * 0.7 = 17.5.
        if (glm::length(offset) < m_DefaultCameraViewVectorLength * m_TargetCameraZoomValue)
            position = m_CurrentCameraAnchor +
                       Normalized(offset) * (m_DefaultCameraViewVectorLength * m_CurrentCameraZoomValue);
        if (m_ViewingTroop && m_RotateTroop && m_FollowTarget) {
            // Dropping the height keeps the troop upright while it turns to the camera. The
            // permitted turn grows with the glide's progress.
            const Vec3 toCamera = (Owner().Position() - m_FollowTarget->Position()) * Vec3(1.0f, 0.0f, 1.0f);
            m_FollowTarget->SetRotation(
                RotateTowards(m_FollowTarget->Rotation(), LookRotation(toCamera), progress * kRadiansToDegrees));
        }
    }
    Owner().SetPosition(position);
    UpdateForward(m_CurrentCameraAnchor, position);
}

// Each frame covers a share of what is left. At 0.02 s and speed 1 the yaw closes 6 percent, from
// 90 to 84.6 degrees, and the tilt smoothstep(0.1), about 2.8 percent.
void PlinkCameraManager::UpdateAngleReset() {
    const float step = Time::Delta() * m_ResetCameraSpeed;
    m_TiltAngle = Lerp(m_TiltAngle, kHomeTilt, glm::smoothstep(0.0f, 1.0f, step * kTiltResetRate));
    m_RotationAngle += DeltaAngle(m_RotationAngle, kHomeYaw) * Clamp01(step * kYawResetRate);
    // The reset has no arrival test; it runs on until a touch on the island, a glide or
    // ForceStopReset ends it.
    m_ResettingRotation = !m_MoveCameraActive;
}

void PlinkCameraManager::AvoidRepulsors() {
    if (!AIManager::HasInstance())
        return;
    Vec3 position = Owner().Position();
    // Each repulsor tests the position as the earlier ones have left it, so their order can
    // matter. The push is not stored: the next Place starts again from the anchor and angles.
    for (const auto& repulsor : AIManager::Instance()->m_CameraRepulsors)
        if (repulsor && repulsor->IsRunning() && repulsor->NeedsToRepulse(position))
            position += repulsor->GetRepulsionVector(position);
    if (position != Owner().Position()) {
        Owner().SetPosition(position);
        UpdateForward(m_CurrentCameraAnchor, position);
    }
}

void PlinkCameraManager::EaseZoom() {
    // Covers a share of the remaining way: with a speed of 0.7, a frame of 0.1 s takes zoom 1
    // toward 0.4 by 7 percent, to 0.958.
    m_CurrentCameraZoomValue = Lerp(m_CurrentCameraZoomValue, m_TargetCameraZoomValue, Time::Delta() * m_ZoomLerpSpeed);
}

void PlinkCameraManager::Place() {
    const Vec3 position = PositionFor(m_CurrentCameraZoomValue);
    Owner().SetPosition(position);
    UpdateForward(m_CurrentCameraAnchor, position);
}

// Steps back from the current anchor against the view direction, 10 units for zoom 0.4 and length
// 25. The lift enters only through ShownTilt, which leaves the player's own tilt unchanged.
Vec3 PlinkCameraManager::PositionFor(float zoom) const {
    const Vec3 view = FromEuler({ShownTilt(), m_RotationAngle, 0.0f}) * kForward;
    return m_CurrentCameraAnchor - view * (m_DefaultCameraViewVectorLength * zoom);
}

} // namespace plink
