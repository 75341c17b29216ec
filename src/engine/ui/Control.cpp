/*
 * Works out a control's state from its presses, the mouse and whether it is interactable, and
 * shows it on the target image or through an Animator. Whatever changes one of these inputs ends
 * in UpdateState, which stores the state, starts the transition and then raises the event.
 * HoverTracker supplies the mouse part at the end of a frame.
 */
#include "engine/ui/Control.h"

#include "engine/animation/Animator.h"
#include "engine/core/Local.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace plink {

// Tells the control under the mouse. A finger moves the pointer only while it touches, and so highlights nothing.
class HoverTracker : public System {
public:
    void OnEndFrame() override {
        const Vec2 position = Input::PointerPosition();
        if (std::exchange(m_Position, position) == position)
            return;
        // The hit may be a part inside the control, such as its label, so the control is looked
        // for among the parents.
        const SceneObject* hit = Input::TouchCount() == 0 ? HitTestWidgets(position) : nullptr;
        Control* control = hit ? hit->GetInParents<Control>() : nullptr;
        // The old control is released before the new one is marked, so the two are not highlighted
        // together. Marking the same control again changes nothing.
        if (Control* previous = std::exchange(m_Hovered, control).Get(); previous && previous != control)
            SetHovered(*previous, false);
        if (control)
            SetHovered(*control, true);
    }

private:
    static void SetHovered(Control& control, bool hovered) {
        control.m_Hovered = hovered;
        control.UpdateState();
    }

    Vec2 m_Position = Input::PointerPosition();
    Handle<Control> m_Hovered;
};

void Control::SetInteractable(bool interactable) {
    m_Interactable = interactable;
    UpdateState();
}

bool Control::IsInteractable() const {
    const Widget* widget = Owner().GetWidget();
    return m_Interactable && (!widget || widget->IsInteractable());
}

void Control::OnEnable() {
    Local<HoverTracker>();
    if (Widget* widget = Owner().GetWidget())
        widget->SetTakesTouches(true);
    UpdateState(true);
}

void Control::OnDisable() {
    // Forgets held presses, so that the control does not come back pressed.
    m_Presses = 0;
    m_Hovered = false;
    UpdateState(true);
}

void Control::OnPointerDown(const PointerEvent&) {
    // Counted, because several fingers can hold one control: with two down, lifting one leaves 1
    // and the control stays pressed.
    ++m_Presses;
    UpdateState();
}

void Control::OnPointerUp(const PointerEvent&) {
    // Stops at 0, since the release of a press from before OnDisable may still arrive.
    m_Presses = std::max(m_Presses - 1, 0);
    UpdateState();
}

void Control::UpdateState(bool instant) {
    // The first match wins: a control that is not interactable shows as disabled even while
    // pressed, and a press hides the highlight.
    const SelectionState state = !IsInteractable() ? SelectionState::Disabled
                                 : m_Presses > 0   ? SelectionState::Pressed
                                 : m_Hovered       ? SelectionState::Highlighted
                                                   : SelectionState::Normal;
    // Stored before the transition and the event, so that listeners already read the new state. An
    // instant update shows even an unchanged state again, but does not raise the event.
    const bool changed = std::exchange(m_State, state) != state;
    if (changed || instant)
        DoStateTransition(state, instant);
    if (changed)
        OnStateChanged.Raise(state);
}

void Control::DoStateTransition(SelectionState state, bool instant) {
    // On an inactive object the state is kept but not shown; OnEnable shows it later, at once.
    if (!Owner().IsActive())
        return;
    switch (m_Transition) {
    case Transition::None:
        break;
    case Transition::ColorTint:
        StartColorTween(TintOf(state), instant);
        break;
    case Transition::SpriteSwap:
        DoSpriteSwap(m_Pictures[state]);
        break;
    case Transition::Animation:
        // The tint applies here too, alongside the trigger.
        StartColorTween(TintOf(state), instant);
        TriggerAnimation(m_Triggers[state]);
        break;
    }
}

Color Control::TintOf(SelectionState state) const {
    // The multiplier scales alpha along with the colour.
    return m_Colors[state] * Color{m_ColorMultiplier, m_ColorMultiplier, m_ColorMultiplier, m_ColorMultiplier};
}

void Control::StartColorTween(Color target, bool instant) {
    if (m_TargetImage)
        m_TargetImage->CrossFadeTint(target, instant ? 0.0f : m_FadeSeconds);
}

void Control::DoSpriteSwap(const Picture& picture) {
    if (m_TargetImage)
        m_TargetImage->SetOverridePicture(picture);
}

void Control::TriggerAnimation(const std::string& trigger) {
    auto* animator = Owner().Get<Animator>();
    if (!animator || trigger.empty())
        return;
    // Clears triggers still set by earlier states, so that only the newest one is left for the
    // Animator to act on.
    for (const auto* other : {&m_Triggers.normal, &m_Triggers.highlighted, &m_Triggers.pressed, &m_Triggers.disabled})
        animator->ResetTrigger(*other);
    animator->SetTrigger(trigger);
}

} // namespace plink
