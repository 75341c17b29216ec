#include "presentation/camera/PlinkCameraManager.h"

#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/ui/Canvas.h"
#include "foundation/input/HalyardInputManager.h"
#include "hud/PlayerUIManager.h"
#include "presentation/camera/GroundPoint.h"
#include "presentation/tutorial/TutorialManager.h"

namespace plink {

namespace {

constexpr float kDeadZonePixels = 1.0f;
constexpr float kFarthestEditAnchor = 15.0f;

bool IsFirstTutorialQuest() {
    return TutorialManager::HasInstance() &&
           TutorialManager::Instance()->m_CurrentState == TutorialQuestEnum::PHASE1_QUEST0START;
}

// Positive when the fingers have come closer.
float PinchPixels(const Touch& a, const Touch& b) {
    return glm::distance(a.position - a.delta, b.position - b.delta) - glm::distance(a.position, b.position);
}

} // namespace

// The left mouse button is a touch too, so one reading serves fingers and mice.
void PlinkCameraManager::ReadInput() {
    const auto touches = Input::Touches();
    // A wheel turned over a widget, or a pinch with a finger on one, is the widget's and leaves the island as it is.
    if (Input::Wheel() != 0.0f && !IsFirstTutorialQuest()) {
        if (!Pointer::IsOverWidget(Input::PointerPosition()))
            m_TargetCameraZoomValue -=
                Input::Wheel() * HalyardInputManager::kWheelAxisPerNotch * m_EditorCameraZoomSpeed;
        ResetInput();
    } else if (touches.size() == 2 && !IsFirstTutorialQuest()) {
        if (!Pointer::WasTaken(touches[0]) && !Pointer::WasTaken(touches[1]))
            m_TargetCameraZoomValue +=
                PinchPixels(touches[0], touches[1]) / Canvas::PixelsPerUnit() * m_DeviceCameraZoomSpeed;
        ResetInput();
    } else if (touches.size() == 1) {
        ReadDrag(touches[0]);
    } else if (touches.empty()) {
        // The release may have come in a frame that this did not see.
        ResetInput();
    }
}

// A drag that began on a widget is the widget's in every view. In the normal view a drag turns the island only if it
// began where a tap on the island counts, too.
void PlinkCameraManager::ReadDrag(const Touch& touch) {
    if (Pointer::WasTaken(touch))
        return;
    if (m_CameraMode == CameraMode::STATIC && PlayerUIManager::HasInstance() &&
        !PlayerUIManager::Instance()->IsPositionTappable(touch.position))
        return;
    const bool begins = !std::exchange(m_MoveCameraActive, true);
    if (m_CameraMode == CameraMode::EDIT) {
        begins ? StartEditDrag(touch.position) : ContinueEditDrag(touch.position);
    } else if (!begins) {
        const Vec2 pixels = touch.delta / Canvas::PixelsPerUnit();
        if (std::abs(pixels.x) > kDeadZonePixels)
            m_RotationAngle += pixels.x * m_RotationMagnitude * m_InputSensitivityModifier;
        if (std::abs(pixels.y) > kDeadZonePixels)
            m_TiltAngle -= pixels.y * m_TiltMagnitude * m_InputSensitivityModifier;
    }
}

void PlinkCameraManager::StartEditDrag(Vec2 pointer) {
    m_StartMoveCameraPosition = m_TargetCameraAnchor = m_CurrentCameraAnchor;
    m_TotalMoveSqMagnitude = 0.0f;
    m_PrevMovePosition = GroundPointAt(pointer).value_or(m_PrevMovePosition);
}

// Moves the anchor so that the point of the ground that was grabbed stays under the finger.
void PlinkCameraManager::ContinueEditDrag(Vec2 pointer) {
    const std::optional<Vec3> ground = GroundPointAt(pointer);
    if (!ground)
        return;
    m_TargetCameraAnchor =
        MoveTowards(Vec3(0.0f), m_TargetCameraAnchor + m_PrevMovePosition - *ground, kFarthestEditAnchor);
    m_TotalMoveSqMagnitude = SquaredLength(m_TargetCameraAnchor - m_StartMoveCameraPosition);
}

} // namespace plink
