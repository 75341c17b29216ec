/*
 * Answers the same zoom and button queries for mouse and touch, branching for zoom on a mode that
 * OnStart sets to MOBILE in phone builds and otherwise leaves alone.
 */
#include "foundation/input/HalyardInputManager.h"

#include "engine/input/Input.h"

namespace plink {

void HalyardInputManager::OnStart() {
#if defined(__ANDROID__) || defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    m_Mode = HalyardInputMode::MOBILE;
#endif
}

bool HalyardInputManager::IsZoomInputActive() const {
    return m_Mode == HalyardInputMode::MOBILE ? Input::TouchCount() == 2 : Input::Wheel() != 0.0f;
}

float HalyardInputManager::GetZoomInputDelta() const {
    if (m_Mode == HalyardInputMode::PC)
        return Input::Wheel() * kWheelAxisPerNotch;
    // The second touch is indexed below, so at least two must exist.
    if (Input::TouchCount() < 2)
        return 0.0f;
    const Touch& first = Input::Touches()[0];
    const Touch& second = Input::Touches()[1];
    // Position minus delta is where a finger was before this frame's move. A gap shrinking from
    // 200 to 150 pixels gives 50; spreading fingers give a negative value.
    return glm::distance(first.position - first.delta, second.position - second.delta) -
           glm::distance(first.position, second.position);
}

bool HalyardInputManager::IsInputButtonDown() const {
    return Input::WasButtonPressed(MouseButton::Left);
}

bool HalyardInputManager::IsInputButtonUp() const {
    return Input::WasButtonReleased(MouseButton::Left);
}

bool HalyardInputManager::IsRightMouseDown() const {
    return Input::WasButtonPressed(MouseButton::Right);
}

bool HalyardInputManager::IsRightMouseUp() const {
    return Input::WasButtonReleased(MouseButton::Right);
}

} // namespace plink
