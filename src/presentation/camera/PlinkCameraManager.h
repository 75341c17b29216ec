#pragma once

#include "engine/core/Math.h"
#include "foundation/Singleton.h"
#include "presentation/camera/CameraObstacles.h"

namespace plink {

struct Touch;

// The camera that circles a point of the island, the anchor. The player drags to turn and tilt it and pinches or turns
// the wheel to zoom; the rest of the game sends it gliding to what it wants to show. Its mode also says what a touch on
// the island means: the HQ and the troops take taps only in STATIC, and tiles only in EDIT.
class PlinkCameraManager : public Singleton<PlinkCameraManager> {
public:
    enum class CameraMode {
        // Normal play.
        STATIC,
        // Looking around without the HUD.
        PICTURE,
        // The anchor moves with an object.
        FOLLOW,
        // A glide is running and input is ignored. Its end raises no event.
        ZOOM,
        // A drag slides the anchor over the ground.
        EDIT
    };

    // The yaw at which a camera behind the position looks toward the island's centre.
    static float YawTowardCentre(Vec3 position);

    // Raises OnCameraModeChanged, as the start of every glide does.
    void SetCameraMode(CameraMode newMode);

    // --- Glides. Each takes half a second and then enters its target mode.

    void ZoomToNewLocation(Vec3 overrideAnchorPosition, float overrideRotationAngle, float overrideTiltAngle,
                           float overrideZoomValue, CameraMode targetMode);
    // Keeps the angles and the zoom, and restores the default limits.
    void ZoomToNewLocation(Vec3 overrideAnchorPosition, CameraMode targetMode);
    void FollowTarget(SceneObject& target, float zoomValue, bool useGroundUnitCamLimits);
    // Keeps a tapped troop in view during normal play, until the troop clears m_ViewingTroop.
    void FollowTargetInteract(SceneObject& target, float zoomValue, bool useGroundUnitCamLimits, bool rotateTroop);
    // A glide to the home view, in PICTURE.
    void UnfollowTarget();
    // The mode that it is in, or that its glide ends in.
    CameraMode ModeAhead() const { return m_CameraMode == CameraMode::ZOOM ? m_TargetMode : m_CameraMode; }
    // The object that was followed or viewed last, or null.
    SceneObject* GetFollowTarget() const { return m_FollowTarget.Get(); }
    // 0 starts the opening's slow spin; 1 ends it on the head, 2 shows the main structure and 3 the port.
    void HandleTutorialCameraEvent(int tutorialState);

    // --- Resets

    // Back to the home view, in STATIC: the anchor and the zoom at once, the angles smoothly.
    void ResetCamera();
    // The same, but only FOLLOW changes its mode, to PICTURE.
    void ResetCameraAnchor();
    // Turns smoothly back to the home angles, until the player drags.
    void ResetCameraAngle() { m_ResettingRotation = true; }
    void ForceStopReset() { m_ResettingRotation = false; }
    void ResetInput() { m_MoveCameraActive = false; }
    void ResetDefaultCameraLimits();
    void SetCameraLimits(float minZoom, float maxZoom, float minTilt, float maxTilt);

    float GetHeightRatio() const { return m_CurrentCameraZoomValue; }
    bool HasCameraMovedAtLeast(float sqMg) const { return sqMg < m_TotalMoveSqMagnitude; }
    void ChangeCameraRotation(float angleChange) { m_RotationAngle += angleChange; }
    void ChangeCameraTilt(float angleChange) { m_TiltAngle += angleChange; }
    void LockCamera() { ++m_BlockCameraScrolling; }
    void ReleaseCamera() { --m_BlockCameraScrolling; }
    void UpdateForward(Vec3 target, Vec3 vectorBase);

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    // --- State that others read

    CameraMode m_CameraMode = CameraMode::STATIC;
    Vec3 m_CurrentCameraAnchor{0.0f};
    float m_TiltAngle = 45.0f;
    float m_RotationAngle = 0.0f;
    // Multiples of the view length.
    float m_TargetCameraZoomValue = 1.0f;
    float m_CurrentCameraZoomValue = 1.0f;
    // A touch is down on the island, whether or not it has moved. Clicks arrive before this is cleared.
    bool m_MoveCameraActive = false;
    // How far the last edit drag has taken the anchor, squared.
    float m_TotalMoveSqMagnitude = 0.0f;
    bool m_ViewingTroop = false;

    // --- Set by the scene. Pixels are those of a screen 1080 wide.

    Vec3 m_DefaultCameraAnchor{0.0f};
    float m_DefaultCameraViewVectorLength = 25.0f;
    float m_ZoomValue = 1.0f;
    float m_DefaultMinZoomLimit = 0.1f;
    float m_DefaultMaxZoomLimit = 1.5f;
    float m_DefaultMinTiltAngle = -45.0f;
    float m_DefaultMaxTiltAngle = 80.0f;
    float m_EditorCameraZoomSpeed = 1.0f; // for each unit of the wheel's axis
    float m_DeviceCameraZoomSpeed = 1.0f; // for each pixel of a pinch
    float m_ZoomLerpSpeed = 0.7f;
    float m_MoveLerpSpeed = 10.0f;    // units a second
    float m_RotationMagnitude = 5.0f; // degrees a pixel, times the sensitivity
    float m_TiltMagnitude = 5.0f;
    float m_InputSensitivityModifier = 0.03f;
    float m_ResetCameraSpeed = 1.0f;

private:
    void Initialise() override;

    // PlinkCameraManager_Input.cpp
    void ReadInput();
    void ReadDrag(const Touch& touch);
    void StartEditDrag(Vec2 pointer);
    void ContinueEditDrag(Vec2 pointer);

    void GlideTo(Vec3 anchor, float zoom, CameraMode targetMode);
    void Follow(SceneObject& target, float zoomValue, bool useGroundUnitCamLimits, CameraMode targetMode);
    void GoHome();
    void UpdateMode();
    void UpdateInspection();
    void UpdateGlide();
    void UpdateAngleReset();
    void AvoidRepulsors();
    // PlinkCameraManager_Obstacles.cpp
    void KeepClearOfObstacles();
    struct OpenView {
        float lift = 0.0f; // degrees above the player's tilt
        float turn = 0.0f; // degrees of yaw from the present one
    };
    OpenView FindOpenView(Vec3 anchor, float length);
    bool KeepsAnchorInSight() const;
    void EaseZoom();
    void Place();
    Vec3 PositionFor(float zoom) const;
    // The tilt with the lift.
    float ShownTilt() const;

    CameraMode m_TargetMode = CameraMode::ZOOM;
    Vec3 m_TargetCameraAnchor{0.0f};
    float m_MinZoomLimit = 0.1f;
    float m_MaxZoomLimit = 1.5f;
    float m_MinTiltAngle = 10.0f;
    float m_MaxTiltAngle = 60.0f;
    int m_BlockCameraScrolling = 0;
    bool m_ResettingRotation = false;
    bool m_InspectionCamera = false;
    bool m_RotateTroop = false;
    // Degrees above the player's tilt at which the view now stands, so as to look over what hides its anchor.
    float m_TiltLift = 0.0f;
    CameraObstacles m_Obstacles;
    Handle<SceneObject> m_FollowTarget;

    // The edit drag: where the anchor was, and the point of the ground that the finger holds.
    Vec3 m_StartMoveCameraPosition{0.0f};
    Vec3 m_PrevMovePosition{0.0f};

    // The glide: where it began, and how far it has come, 0 to 1.
    Vec3 m_StartingLerpCameraPosition{0.0f};
    Vec3 m_StartingLerpCameraAnchor{0.0f};
    float m_StartingLerpCameraZoom = 1.0f;
    float m_ZoomTimeElapse = 0.0f;
};

} // namespace plink
