#pragma once

#include "engine/animation/Curve.h"
#include "foundation/Singleton.h"

namespace plink {

class Text;

enum class ZoomCameraMode { DISTRICT, INSPECT, OVERVIEW };

// The older overview camera: the player drags a look-at point over the ground, and the camera stands behind and above
// it as two curves of the zoom say. The island uses PlinkCameraManager instead. This one ignores input while panels
// hold the camera lock.
class CameraManager : public Singleton<CameraManager> {
public:
    void LockCamera() { ++m_BlockCameraScrolling; }
    void ReleaseCameraLock() { --m_BlockCameraScrolling; }
    void SetCameraTarget(Vec3 target);
    void SetZoomInCameraLimits(Vec3 center, float maxDistanceFromCenter);
    void TriggerCameraRotationChange();
    void ChangeCameraRotation(float angleChange) { m_RotationAngle += angleChange; }
    void ChangeCameraTilt(float angleChange) { m_TiltAngle += angleChange; }
    void UpdateForward(Vec3 target, Vec3 vectorBase);
    // Returns the rig to where it stood before an inspection.
    Routine ZoomingOut();

    bool IsCameraMoving() const { return m_MoveCameraActive || m_IsCameraMoving; }
    bool IsCameraRotating() const { return m_IsCameraMoving; }
    float GetHeightRatio() const { return m_CurrentCameraZoomValue; }
    bool IsInGuildView() const { return m_CurrentCameraZoomValue > m_GuildCameraThreshold; }
    // Heights are ignored.
    bool IsCameraLookingAt(Vec3 position, float distanceThreshold) const;
    // The ground under the pointer; the origin when there is none.
    static Vec3 GetWorldPositionFromMouse();
    static Vec3 GetCurrentMousePosition() { return GetWorldPositionFromMouse(); }
    static Vec3 GetWorldToScreenPoint(Vec3 worldPos);

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    // --- Set by the scene

    Handle<SceneObject> m_OverviewLookAt;
    Handle<SceneObject> m_OverviewCamera;
    Curve m_CameraHeightOffset;
    Curve m_CameraBackOffset;
    float m_CameraZoomValue = 1.0f;
    float m_MaxCameraZoom = 4.0f;
    float m_EditorCameraZoomSpeed = 1.0f;
    float m_DeviceCameraZoomSpeed = 0.003f;
    float m_GuildCameraThreshold = 1.1f;
    float m_TiltAngle = 0.0f;
    float m_RotationAngle = 0.0f;
    // Degrees a second for each pixel of drag.
    float m_RotationMagnitude = 5.0f;
    float m_TiltMagnitude = 5.0f;
    Vec3 m_CameraLimitCenter;
    float m_CameraMaxDistanceFromCenter = 18.0f;
    float m_InspectZoomOutDuration = 0.4f;
    // Where across the screen the look-at point is framed, outside and during an inspection.
    float m_InspectRigInitialScreenX = 0.5f;
    float m_InspectRigFinalScreenX = 0.3f;
    Vec3 m_InspectCameraPositionBeforeInspect;
    Vec3 m_InspectLookAtPositionBeforeInspect;
    bool m_InspectIsZooming = false;
    bool m_ShowInputDebug = false;

private:
    void ReadZoomAndDrag(Vec3 ground);
    void ReadOrbit();
    void MoveLookAt(Vec3 ground);
    void PlaceRig();
    void Frame(float screenX);
    void UpdateInputDebug();

    float m_CurrentCameraZoomValue = 1.0f;
    float m_DesiredLockedCameraAngle = 0.0f;
    float m_CurrentLockedCameraAngle = 0.0f;
    Vec3 m_CameraZoomInLimitCenter;
    float m_CameraZoomInMaxDistanceFromCenter = 18.0f;
    Vec3 m_MoveStartPosition;
    Vec2 m_InputPrevPosition;
    int m_BlockCameraScrolling = 0;
    int m_ForceCameraUpdateEventFrames = 0;
    bool m_MoveCameraActive = false;
    bool m_IsCameraMoving = false;
    bool m_RotateCameraActive = false;
    Handle<Text> m_InputDebug;
};

} // namespace plink
