/*
 * Drives the overview camera as a rig around a look-at point on the island. In each frame OnFrame
 * reads the input into a zoom value, a drag and an orbit, moves the look-at point, and then
 * PlaceRig derives the camera's position and rotation from them. A positive m_BlockCameraScrolling
 * ends the frame before the drag, the orbit and the placing. ZoomingOut moves the same two objects
 * itself, back to where they stood before an inspection.
 */
#include "presentation/camera/CameraManager.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/kit/Kit.h"
#include "foundation/GlobalEvents.h"
#include "foundation/input/HalyardInputManager.h"
#include "presentation/camera/GroundPoint.h"

#include <fmt/format.h>

namespace plink {

namespace {

constexpr int kForcedUpdateFrames = 5;
constexpr float kLockedTurnDegrees = 60.0f;
constexpr float kLockedTurnRate = 5.0f;
constexpr float kLockedTurnSlackDegrees = 0.02f;
constexpr float kReturnRatePerUnit = 0.3f;
constexpr int kDebugSortOrder = 1000;

float WheelAxis() {
    return Input::Wheel() * HalyardInputManager::kWheelAxisPerNotch;
}

} // namespace

void CameraManager::OnEnable() {
    RegisterInstance();
    GlobalEvents::OnLockCameraInput.Add(this, &CameraManager::LockCamera);
    GlobalEvents::OnReleaseLockCameraInput.Add(this, &CameraManager::ReleaseCameraLock);
    GlobalEvents::OnSetCameraTarget.Add(this, &CameraManager::SetCameraTarget);
}

void CameraManager::OnDisable() {
    GlobalEvents::OnLockCameraInput.Remove(this, &CameraManager::LockCamera);
    GlobalEvents::OnReleaseLockCameraInput.Remove(this, &CameraManager::ReleaseCameraLock);
    GlobalEvents::OnSetCameraTarget.Remove(this, &CameraManager::SetCameraTarget);
}

void CameraManager::OnFrame() {
    UpdateInputDebug();
    if (WheelAxis() != 0.0f) {
        m_MoveCameraActive = false;
        m_CameraZoomValue -= WheelAxis() * m_EditorCameraZoomSpeed;
    }
    // The event goes out before PlaceRig moves the camera in this frame, so a single one could
    // reach its listeners too early. Repeating it over some frames lets them see the final
    // position, and standing above the block test it is sent under a lock as well.
    if (m_ForceCameraUpdateEventFrames > 0) {
        GlobalEvents::SendCameraPositionUpdatedEvent();
        --m_ForceCameraUpdateEventFrames;
    }
    if (m_BlockCameraScrolling > 0) {
        m_MoveCameraActive = false;
        return;
    }

    // Taken once, with the camera still where the last frame left it, so that the start of a drag
    // and its first movement use the same point.
    const Vec3 ground = GetWorldPositionFromMouse();
    ReadZoomAndDrag(ground);
    ReadOrbit();
    MoveLookAt(ground);
    // Covers a share of the remaining angle: with 60 degrees to go, a frame of 0.02 s turns a
    // tenth of it, 6 degrees, and the next one less.
    m_CurrentLockedCameraAngle =
        Lerp(m_CurrentLockedCameraAngle, m_DesiredLockedCameraAngle, kLockedTurnRate * Time::Delta());
    // TriggerCameraRotationChange lowers the goal, so the current angle lies above it during a
    // turn. The slack is needed because the easing only creeps toward its goal.
    m_IsCameraMoving = m_CurrentLockedCameraAngle - m_DesiredLockedCameraAngle > kLockedTurnSlackDegrees;
    PlaceRig();
}

void CameraManager::ReadZoomAndDrag(Vec3 ground) {
    const HalyardInputManager& input = *HalyardInputManager::Instance();
    if (input.IsZoomInputActive()) {
        const float speed =
            input.m_Mode == HalyardInputMode::MOBILE ? m_DeviceCameraZoomSpeed : -m_EditorCameraZoomSpeed;
        // The clamp holds the value between 0 and m_MaxCameraZoom. Zooming also ends a drag, whose
        // start point would no longer fit the new view.
        m_CameraZoomValue = std::clamp(m_CameraZoomValue + input.GetZoomInputDelta() * speed, 0.0f, m_MaxCameraZoom);
        m_MoveCameraActive = false;
    } else if (input.IsInputButtonDown() && !Pointer::IsOverWidget(Input::PointerPosition())) {
        // A press on a widget is the widget's, and the drag that follows it moves no camera.
        m_MoveStartPosition = ground;
        m_MoveCameraActive = true;
    } else if (input.IsInputButtonUp()) {
        m_MoveCameraActive = false;
    }
}

void CameraManager::ReadOrbit() {
    const HalyardInputManager& input = *HalyardInputManager::Instance();
    // The exchange lets only the first frame of a press record the pointer, so the first movement
    // is measured from there and not from an older position.
    if (input.IsRightMouseDown() && !std::exchange(m_RotateCameraActive, true))
        m_InputPrevPosition = Input::PointerPosition();
    if (input.IsRightMouseUp())
        m_RotateCameraActive = false;
    if (!m_RotateCameraActive)
        return;

    const Vec2 moved = Input::PointerPosition() - std::exchange(m_InputPrevPosition, Input::PointerPosition());
    // The strength comes from the whole movement and the direction from each axis. A move of (3,
    // 4) in 0.02 s gives 0.1, which turns and tilts alike, each by its own magnitude. An axis that
    // moved by 1 or less is ignored.
    const float amount = glm::length(moved) * Time::Delta();
    if (std::abs(moved.x) > 1.0f)
        ChangeCameraRotation(std::copysign(amount * m_RotationMagnitude, moved.x));
    if (std::abs(moved.y) > 1.0f)
        ChangeCameraTilt(std::copysign(amount * m_TiltMagnitude, -moved.y));
}

// Follows the drag; when let go beyond the limit, drifts back.
void CameraManager::MoveLookAt(Vec3 ground) {
    const Vec3 position = m_OverviewLookAt->Position();
    const Vec3 outward = position - m_CameraZoomInLimitCenter;
    const float overshoot = glm::length(outward) - m_CameraMaxDistanceFromCenter;
    if (m_MoveCameraActive) {
        // Keeps the grabbed ground point under the pointer. If x = 4 was grabbed and the pointer
        // is now over x = 6, the look-at point moves by -2, and the camera follows it in PlaceRig.
        m_OverviewLookAt->SetPosition(position + m_MoveStartPosition - ground);
    } else if (overshoot > 0.0f) {
        const Vec3 rim = m_CameraLimitCenter + Normalized(outward) * m_CameraMaxDistanceFromCenter;
        // The pull grows with the overshoot: 2 units beyond the limit, a frame of 0.02 s goes
        // 0.012 of the way, so the point slows down as it nears the rim.
        m_OverviewLookAt->SetPosition(Lerp(position, rim, overshoot * kReturnRatePerUnit * Time::Delta()));
    }
}

void CameraManager::PlaceRig() {
    m_CurrentCameraZoomValue = m_CameraZoomValue;
    const Vec3 offset(0.0f, m_CameraHeightOffset.Evaluate(m_CurrentCameraZoomValue),
                      -m_CameraBackOffset.Evaluate(m_CurrentCameraZoomValue));
    // The zoom curves give a height and a distance behind, and the tilt and rotation swing that
    // offset around the look-at point. Frame must come afterwards, since it aims from the camera's
    // new position.
    m_OverviewCamera->SetPosition(m_OverviewLookAt->Position() +
                                  FromEuler({m_TiltAngle, m_RotationAngle, 0.0f}) * offset);
    Frame(m_InspectRigInitialScreenX);
}

// Turns the rig's camera so that the look-at point stands that far across the screen.
void CameraManager::Frame(float screenX) {
    UpdateForward(m_OverviewLookAt->Position(), m_OverviewCamera->Position());
    const Camera* lens = m_OverviewCamera->Get<Camera>();
    const float halfWidth =
        lens ? std::tan(lens->m_FieldOfView * 0.5f * kDegreesToRadians) * Screen::Size().x / Screen::Size().y : 0.0f;
    // A screenX of 0.5 gives no yaw. With a field of view of 60 degrees on a 16:9 screen halfWidth
    // is about 1.03, so 0.25 turns the camera by about 27 degrees to one side. Without a Camera
    // the yaw is 0 whatever screenX is.
    const float yaw = std::atan((1.0f - 2.0f * screenX) * halfWidth) * kRadiansToDegrees;
    // UpdateForward has just turned this object straight at the look-at point, and the yaw is
    // added to that rotation.
    m_OverviewCamera->SetRotation(Owner().Rotation() * AngleAxis(yaw, kUp));
}

// Runs one step a frame from the positions read at its start. A duration of 0 skips the loop, so
// nothing is moved or divided by it, and only the closing lines run.
Routine CameraManager::ZoomingOut() {
    const Vec3 cameraStart = m_OverviewCamera->Position();
    const Vec3 lookAtStart = m_OverviewLookAt->Position();
    for (float elapsed = 0.0f; elapsed < m_InspectZoomOutDuration;) {
        elapsed += Time::Delta();
        const float progress = elapsed / m_InspectZoomOutDuration;
        m_OverviewCamera->SetPosition(Lerp(cameraStart, m_InspectCameraPositionBeforeInspect, progress));
        m_OverviewLookAt->SetPosition(Lerp(lookAtStart, m_InspectLookAtPositionBeforeInspect, progress));
        Frame(Lerp(m_InspectRigFinalScreenX, m_InspectRigInitialScreenX, progress));
        GlobalEvents::SendCameraPositionUpdatedEvent();
        co_await NextFrame();
    }
    m_ForceCameraUpdateEventFrames = kForcedUpdateFrames;
    m_InspectIsZooming = false;
}

void CameraManager::UpdateInputDebug() {
    // The label is built the first time it is wanted, and afterwards only shown or hidden.
    if (m_ShowInputDebug && !m_InputDebug) {
        Canvas& canvas = kit::AddCanvas(Scenes::ActiveRoot(), "CameraInputs", kDebugSortOrder);
        m_InputDebug = kit::AddLabel({canvas, "Text", At::TopLeft(1000, kFit).Inset(20)}, kit::kOverIsland.Left());
    }
    if (!m_InputDebug)
        return;
    m_InputDebug->Owner().SetActive(m_ShowInputDebug);
    m_InputDebug->SetText(fmt::format("Camera Inputs\n-------------\nMove Camera Active: {}\n\nScroll Input: {}\n"
                                      "Camera Zoom: {}\nCamera Smoothed Zoom: {}",
                                      m_MoveCameraActive, WheelAxis(), m_CameraZoomValue, m_CurrentCameraZoomValue));
}

void CameraManager::SetCameraTarget(Vec3 target) {
    // Without a look-at point the target is dropped, and no position events are queued.
    if (!m_OverviewLookAt)
        return;
    m_OverviewLookAt->SetPosition(target);
    m_ForceCameraUpdateEventFrames = kForcedUpdateFrames;
}

void CameraManager::SetZoomInCameraLimits(Vec3 center, float maxDistanceFromCenter) {
    m_CameraZoomInLimitCenter = center;
    m_CameraZoomInMaxDistanceFromCenter = maxDistanceFromCenter;
}

void CameraManager::TriggerCameraRotationChange() {
    // Calls add up, even during a turn: three of them from 0 lead to -180. The angle is not
    // wrapped, so the easing in OnFrame keeps turning the same way.
    m_DesiredLockedCameraAngle -= kLockedTurnDegrees;
}

void CameraManager::UpdateForward(Vec3 target, Vec3 vectorBase) {
    Owner().SetRotation(LookRotation(target - vectorBase));
}

bool CameraManager::IsCameraLookingAt(Vec3 position, float distanceThreshold) const {
    const Vec3 offset = position - m_OverviewLookAt->Position();
    // Height does not count: an offset of (3, 50, 4) is 5 away.
    return std::hypot(offset.x, offset.z) <= distanceThreshold;
}

Vec3 CameraManager::GetWorldPositionFromMouse() {
    // Where the pointer meets no ground the result is the world's origin, which a caller can't
    // tell from a real hit there.
    return GroundPointAt(Input::PointerPosition()).value_or(Vec3(0.0f));
}

Vec3 CameraManager::GetWorldToScreenPoint(Vec3 worldPos) {
    return Camera::Main() ? Camera::Main()->WorldToScreenPoint(worldPos) : Vec3(0.0f);
}

} // namespace plink
