/*
 * Holds an on or off state that a click flips while the control is interactable, and updates the
 * checkmark before raising the event.
 */
#include "engine/ui/Toggle.h"

namespace plink {

void Toggle::SetOn(bool on) {
    if (std::exchange(m_On, on) == on)
        return;
    ShowValue();
    OnValueChanged.Raise(on);
}

void Toggle::OnCreate() {
    ShowValue();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        SetOn(!m_On);
}

void Toggle::ShowValue() {
    if (m_Checkmark)
        m_Checkmark->SetActive(m_On);
}

} // namespace plink
