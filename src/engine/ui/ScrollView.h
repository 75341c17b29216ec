#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/Widget.h"

namespace plink {

// Moves a content widget behind a viewport by drag or wheel, with inertia, and springs back from beyond its ends.
// Content that is smaller than the viewport rests at its top left.
class ScrollView : public Component, public DragListener {
public:
    // 1 at the top and 0 at the bottom; 1 when everything fits. Setting it stops the movement.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);
    // 0 at the left and 1 at the right.
    float HorizontalPosition() const;
    void SetHorizontalPosition(float position);
    void StopMovement() { m_Velocity = 0.0f; }
    // Moves at once, and no further than it takes to show a widget of the content.
    void Reveal(Widget& widget);

    // Clips the content, which is its child.
    Handle<Widget> m_Viewport;
    // May be exchanged at any time.
    Handle<Widget> m_Content;
    // Optional: travels down its parent to show the vertical position, and hides when everything fits.
    Handle<Widget> m_Thumb;
    bool m_Horizontal = false;

    // Raised at most once a frame, after the frame hooks, when the content has moved or changed size; never from
    // inside the call that moved it.
    Event<> OnScrolled;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnAfterAnimation() override;
    void OnDragPress(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

    // Along the scrolling axis, in the viewport's units: how far the content is from its start, and how far it can go.
    float Offset() const;
    float Range() const;
    void SetOffset(float offset);
    void JumpTo(float offset);
    float Progress() const;
    // The position of a touch along the axis, growing as it pulls the content onward.
    float PointOf(const PointerEvent& event) const;
    void Coast(float seconds);
    void PlaceThumb();

    float m_Velocity = 0.0f;
    // The offset less the point of the touch, when the drag began.
    float m_Grip = 0.0f;
    float m_LastOffset = 0.0f;
    float m_LastRange = -1.0f;
    std::optional<int> m_DraggingTouch;
};

} // namespace plink
