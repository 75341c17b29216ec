/*
 * Turns pointer events into press, release and click events, after Control has updated the shown
 * state for a down or an up.
 */
#include "engine/ui/Button.h"

namespace plink {

void Button::SetParts(Image* backing, Image* icon, Text* label) {
    m_TargetImage = backing;
    m_Icon = icon;
    m_Label = label;
}

void Button::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    m_OwesRelease = IsInteractable();
    if (m_OwesRelease)
        OnPressed.Raise();
}

void Button::OnPointerUp(const PointerEvent& event) {
    Control::OnPointerUp(event);
    // A press that was reported gets its release even if the button has stopped being interactable
    // since; one that was not reported gets none.
    if (std::exchange(m_OwesRelease, false))
        OnReleased.Raise();
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        OnClicked.Raise();
}

} // namespace plink
