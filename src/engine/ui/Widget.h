#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Layout.h"

namespace plink {

class WidgetPainter;

// A rectangle below a Canvas. An object has at most one widget: a plain one, which groups and lays out others, or an
// Image, a Text or a Canvas. Later siblings draw over earlier ones, and children over their parent.
//
// The object stands at the widget's pivot, so moving, turning or scaling the object does the same to the widget, and
// the object's world position is in screen pixels. Layouts and kFit sizes are worked out when a widget is asked for
// its place and at the end of each frame. A widget fills its parent until it is placed.
class Widget : public Component {
public:
    ~Widget() override;

    // --- Place

    void Place(const Placement& placement);
    // From the anchors to the pivot. The object's local position is measured from the parent's pivot instead.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }
    Vec2 Size() { return LocalRect().Size(); }
    // Each takes kFit too.
    void SetSize(Vec2 size);
    void SetWidth(float width);
    void SetHeight(float height);
    // The bottom left corner from the lower anchors, and the top right corner from the upper anchors.
    Vec2 OffsetMin();
    Vec2 OffsetMax();
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);

    // Around the pivot, in the object's own space.
    const Rect& LocalRect();
    // The upright box around it in screen pixels, whether clipped or not.
    Rect ScreenRect();
    bool ContainsScreenPoint(Vec2 position);
    Vec2 ScreenToLocal(Vec2 position);

    // --- Children

    void SetLayout(const Layout& layout);
    // Works out now whatever is pending for this widget and those shown below it.
    void UpdateLayout();
    // Cuts off what is drawn, and touched, below it at its rectangle.
    void SetClipsChildren(bool clips) { m_ClipsChildren = clips; }

    // --- As a group: each holds for this widget and everything below it

    void SetOpacity(float opacity) { m_Opacity = Clamp01(opacity); }
    float Opacity() const { return m_Opacity; }
    // Touches go through to what lies beneath.
    void SetIgnoresTouches(bool ignores) { m_IgnoresTouches = ignores; }
    // Off, nothing here or below answers a touch, whatever its own setting: the controls show as disabled, and no
    // other listener hears of it. For a part of the screen that a modal layer lies over.
    void SetInteractable(bool interactable);
    // False while it or a widget above it is switched off.
    bool IsInteractable() const;

    // --- Touches

    // A touch lands on the topmost widget that takes touches, and goes from there up to the first PointerListener.
    // Off by default, so that decoration covers nothing; controls and scroll views switch it on for their widget.
    void SetTakesTouches(bool takes) { m_TakesTouches = takes; }
    bool TakesTouches() const { return m_TakesTouches; }
    // A widget that is narrower or lower than this takes touches around itself too.
    void SetMinTouchSize(float size) { m_MinTouchSize = size; }

    // The nearest widget above, or null.
    Widget* ParentWidget() const;

protected:
    void OnCreate() override;
    void OnEnable() override;

    // Draws within the painter's area, which is its LocalRect.
    virtual void Draw(WidgetPainter&) {}
    // What kFit stands for.
    virtual float ContentWidth();
    virtual float ContentHeight(float width);
    // To be called when either would now give another answer.
    void HandleContentChange();

private:
    friend class Arranger;
    friend class Canvas;
    friend class SceneObject;
    friend class WidgetWalk;

    // Marks its layout, and that of every widget above it, as pending.
    void Invalidate();
    // The object has been given another parent.
    void HandleNewParent();
    void Arrange();
    virtual void FollowAnchors();
    void SetFrame(Vec2 anchorPoint, Vec2 size);
    void SetLength(int axis, float length);
    void SetOffsets(Vec2 min, Vec2 max);

    Rect ParentRect() const;
    Vec2 AnchorSpan() const { return m_Placement.anchorMax - m_Placement.anchorMin; }
    Vec2 AnchorPointIn(const Rect& area) const;
    float WidthIn(float areaWidth);
    float HeightIn(float areaHeight, float width);
    bool TakesPartInLayout() const;
    Mat4 ScreenMatrix();

    // Its position is only what Place was given: the object's own position is the truth.
    Placement m_Placement;
    Layout m_Layout;
    Rect m_Rect;
    // In the parent's space.
    Vec2 m_AnchorPoint{0.0f};
    float m_Opacity = 1.0f;
    float m_MinTouchSize = 0.0f;
    bool m_Stale = true;
    bool m_IsCanvas = false;
    bool m_ClipsChildren = false;
    bool m_TakesTouches = false;
    bool m_IgnoresTouches = false;
    bool m_Interactable = true;
};

} // namespace plink
