/*
 * Moves a camera along one of two scripted paths, a curve that ends or an endless circle.
 * ActivateCamera copies the targeting data and resets the timers, and UpdateCamera then advances
 * them by the given time step. Either path can report the end of the victory sequence, once for
 * each activation.
 */
#include "presentation/camera/CameraData.h"

#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"
#include "foundation/utilities/Bezier.h"

namespace plink {

namespace {

constexpr float kControlPointDistance = 5.0f;

} // namespace

void BezierCurveCameraData::ActivateCamera(const CameraTargetingData& targetingData) {
    m_CameraP0 = targetingData.m_CameraStartPosition;
    // The inner control points make the curve leave along the start's forward direction and come
    // in from the side that the target's normal points to.
    m_CameraP1 = m_CameraP0 + targetingData.m_CameraStartForward * kControlPointDistance;
    m_CameraP3 = targetingData.m_CameraTargetPosition;
    m_CameraP2 = m_CameraP3 + targetingData.m_CameraTargetNormal * kControlPointDistance;
    m_VictoryFocus = targetingData.m_CameraFocusPosition;
    m_UpdateVictoryComplete = false;
    m_TimeLeft = m_VictoryCameraRepositionTime;
}

void BezierCurveCameraData::UpdateCamera(SceneObject& cameraToUpdate, float timeStep) {
    if (m_UpdateVictoryComplete)
        return;
    m_TimeLeft -= timeStep;
    // With the default times of 1.5 and 0.75 this is reached after 0.75 s, halfway through the
    // curve's parameter. The camera stays where the previous update put it.
    if (m_TimeLeft <= m_VictoryCameraStopTime) {
        if (m_SendVictorySequenceEventOnComplete)
            GlobalEvents::SendVictorySequenceCompleteEvent();
        m_UpdateVictoryComplete = true;
        return;
    }
    const float elapsed = m_VictoryCameraRepositionTime - m_TimeLeft;
    const Vec3 position =
        Bezier::CubicBezier(m_CameraP0, m_CameraP1, m_CameraP2, m_CameraP3, elapsed / m_VictoryCameraRepositionTime);
    // The turn is measured against the shortened time, so it nears 1 as the camera stops, while
    // the curve's parameter has only reached 0.5 with the defaults.
    const float turned = elapsed / (m_VictoryCameraRepositionTime - m_VictoryCameraStopTime);
    cameraToUpdate.SetPosition(position);
    cameraToUpdate.SetRotation(
        LookRotation(Lerp(cameraToUpdate.Forward(), Normalized(m_VictoryFocus - position), turned)));
}

void RotatingCameraData::ActivateCamera(const CameraTargetingData& targetingData) {
    m_CameraTarget = targetingData.m_CameraFocusPosition;
    m_CurrAngle = m_StartAngle;
    m_SequenceTimeRemaining = m_SequenceCompleteEventTime;
    m_CameraSequenceCompleted = false;
}

void RotatingCameraData::UpdateCamera(SceneObject& cameraToUpdate, float timeStep) {
    m_CurrAngle += m_RotatingSpeedModifier * timeStep;
    m_SequenceTimeRemaining -= timeStep;
    // At angle 0 the camera stands m_CameraDistance behind the target on the z axis, and the angle
    // swings it around the vertical.
    cameraToUpdate.SetPosition(m_CameraTarget +
                               AngleAxis(m_CurrAngle, kUp) * Vec3(0.0f, m_CameraHeight, -m_CameraDistance));
    cameraToUpdate.LookAt(m_CameraTarget);
    // The circling goes on after the event, so the flag is needed to keep it from being sent again
    // in each later frame.
    if (m_SequenceTimeRemaining < 0.0f && m_SendVictorySequenceEventOnComplete && !m_CameraSequenceCompleted) {
        GlobalEvents::SendVictorySequenceCompleteEvent();
        m_CameraSequenceCompleted = true;
    }
}

} // namespace plink
