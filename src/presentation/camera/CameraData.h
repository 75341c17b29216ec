#pragma once

#include "engine/core/Math.h"

namespace plink {

class SceneObject;

enum class CameraTargetingMode { FOCUS_TARGET_BEZIER, ROTATE_AROUND_TARGET };

struct CameraTargetingData {
    CameraTargetingMode m_Mode = CameraTargetingMode::FOCUS_TARGET_BEZIER;
    Vec3 m_CameraTargetPosition;
    Vec3 m_CameraTargetNormal;
    Vec3 m_CameraStartPosition;
    Vec3 m_CameraStartForward;
    Vec3 m_CameraFocusPosition;
};

// A scripted camera path: activate it once, then update it every frame.
class CameraData {
public:
    virtual ~CameraData() = default;

    virtual void ActivateCamera(const CameraTargetingData& targetingData) = 0;
    virtual void UpdateCamera(SceneObject& cameraToUpdate, float timeStep) = 0;

    const CameraTargetingMode m_TargetingMode;
    bool m_SendVictorySequenceEventOnComplete = false;

protected:
    explicit CameraData(CameraTargetingMode mode) : m_TargetingMode(mode) {}
};

// Swoops from the start toward the target while turning to the focus, and stops short of the curve's end.
class BezierCurveCameraData : public CameraData {
public:
    BezierCurveCameraData() : CameraData(CameraTargetingMode::FOCUS_TARGET_BEZIER) {}

    void ActivateCamera(const CameraTargetingData& targetingData) override;
    void UpdateCamera(SceneObject& cameraToUpdate, float timeStep) override;

    // The seconds that the whole curve would take, and those of them that are left out.
    float m_VictoryCameraRepositionTime = 1.5f;
    float m_VictoryCameraStopTime = 0.75f;

private:
    Vec3 m_CameraP0, m_CameraP1, m_CameraP2, m_CameraP3;
    Vec3 m_VictoryFocus;
    float m_TimeLeft = 0.0f;
    bool m_UpdateVictoryComplete = false;
};

// Circles the focus for ever.
class RotatingCameraData : public CameraData {
public:
    RotatingCameraData() : CameraData(CameraTargetingMode::ROTATE_AROUND_TARGET) {}

    void ActivateCamera(const CameraTargetingData& targetingData) override;
    void UpdateCamera(SceneObject& cameraToUpdate, float timeStep) override;

    float m_RotatingSpeedModifier = 1.0f; // degrees a second
    float m_StartAngle = 0.0f;
    float m_CameraHeight = 3.0f;
    float m_CameraDistance = 7.0f;
    float m_SequenceCompleteEventTime = 2.0f;

private:
    Vec3 m_CameraTarget;
    float m_CurrAngle = 0.0f;
    float m_SequenceTimeRemaining = 0.0f;
    bool m_CameraSequenceCompleted = false;
};

} // namespace plink
