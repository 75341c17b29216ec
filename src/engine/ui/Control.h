#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/Image.h"

namespace plink {

// Highlighted is while the mouse is over the control.
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
enum class Transition { None, ColorTint, SpriteSwap, Animation };

// One value for each state of a control.
template <class Value>
struct PerState {
    Value normal{}, highlighted{}, pressed{}, disabled{};

    const Value& operator[](SelectionState state) const {
        const Value* const values[] = {&normal, &highlighted, &pressed, &disabled};
        return *values[int(state)];
    }
};

// The base of everything that the player operates. It goes on an object that has a widget, makes that widget take
// touches, and shows its state on the target image. One that is not interactable still covers what lies beneath.
class Control : public Component, public PointerListener {
public:
    void SetInteractable(bool interactable);
    // Its own setting, unless its widget is switched off as a group (Widget::SetInteractable).
    bool IsInteractable() const;
    SelectionState State() const { return m_State; }
    Widget& GetWidget() const { return *Owner().GetWidget(); }

    Transition m_Transition = Transition::ColorTint;
    Handle<Image> m_TargetImage;
    PerState<Color> m_Colors{kWhite, kWhite, Color::Hex(0xE6E6E6), Color::Hex(0xA8A8A8)};
    float m_ColorMultiplier = 1.0f;
    float m_FadeSeconds = 0.08f;
    // None shows the image's own picture.
    PerState<Picture> m_Pictures;
    // Of the Animator on the same object.
    PerState<std::string> m_Triggers{"Normal", "Highlighted", "Pressed", "Disabled"};

    Event<SelectionState> OnStateChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    // Shows the state; instant when the control has just appeared.
    virtual void DoStateTransition(SelectionState state, bool instant);
    // The steps of a transition.
    virtual void StartColorTween(Color target, bool instant);
    void DoSpriteSwap(const Picture& picture);
    void TriggerAnimation(const std::string& trigger);
    // The state's colour times the multiplier.
    Color TintOf(SelectionState state) const;

private:
    friend class HoverTracker;
    friend class Widget;

    void UpdateState(bool instant = false);

    SelectionState m_State = SelectionState::Normal;
    int m_Presses = 0;
    bool m_Hovered = false;
    bool m_Interactable = true;
};

} // namespace plink
