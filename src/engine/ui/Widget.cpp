/*
 * Works out a widget's rectangle from its anchors or its parent's layout, and maps screen points
 * into its space. A new placement takes two paths: FollowAnchors updates the frame at once and
 * hands a changed rectangle on to the children, while Invalidate marks the widget and those above
 * it stale. UpdateLayout settles what is stale from the top down, because arranging a parent can
 * change its children; LocalRect, AnchoredPosition and ScreenMatrix call it before they answer.
 * The object holds the real position, and m_AnchorPoint is what that is measured from.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Arranger.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/PlaneTransform.h"

#include <utility>

namespace plink {

namespace {

// The nearest widgets below an object: one without a widget is looked through.
template <class Visit>
void ForEachChildWidget(const SceneObject& object, const Visit& visit) {
    for (const SceneObject* child : object.Children()) {
        if (Widget* widget = child->GetWidget())
            visit(*widget);
        else
            ForEachChildWidget(*child, visit);
    }
}

} // namespace

Widget::~Widget() {
    // Another widget may be registered with the owner by now, and its entry must stay.
    if (Owner().m_Widget == this)
        Owner().m_Widget = nullptr;
}

void Widget::OnCreate() {
    FollowAnchors();
}

void Widget::OnEnable() {
    Invalidate();
}

Widget* Widget::ParentWidget() const {
    for (const SceneObject* object = Owner().Parent(); object; object = object->Parent())
        if (Widget* widget = object->GetWidget())
            return widget;
    return nullptr;
}

void Widget::SetInteractable(bool interactable) {
    if (std::exchange(m_Interactable, interactable) == interactable)
        return;
    for (Control* control : Owner().GetAllInChildren<Control>())
        control->UpdateState();
}

bool Widget::IsInteractable() const {
    for (const Widget* widget = this; widget; widget = widget->ParentWidget())
        if (!widget->m_Interactable)
            return false;
    return true;
}

void Widget::Place(const Placement& placement) {
    m_Placement = placement;
    // Measured from the old anchor point on purpose, as SetFrame then shifts the object by the
    // difference: with position 5 and an anchor point going from 10 to 50, it is put at 15 and
    // ends at 55.
    Owner().SetLocalPosition(Vec3(m_AnchorPoint + placement.position, 0.0f));
    FollowAnchors();
    Invalidate();
}

Vec2 Widget::AnchoredPosition() {
    UpdateLayout();
    return Vec2(Owner().LocalPosition()) - m_AnchorPoint;
}

void Widget::SetAnchoredPosition(Vec2 position) {
    Owner().SetLocalPosition(Vec3(m_AnchorPoint + position, 0.0f));
}

void Widget::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Widget::SetWidth(float width) {
    SetLength(0, width);
}

void Widget::SetHeight(float height) {
    SetLength(1, height);
}

void Widget::SetLength(int axis, float length) {
    if (m_Placement.Stretches(axis) && length != kFit) {
        UpdateLayout();
        // On a stretched axis the stored size is what is added to the anchored span: 150 wide,
        // anchored across half of a parent 200 wide, is stored as 50. The layout is updated first
        // so that the parent's size is current.
        length -= AnchorSpan()[axis] * ParentRect().Size()[axis];
    }
    if (std::exchange(m_Placement.size[axis], length) == length)
        return;
    FollowAnchors();
    Invalidate();
}

Vec2 Widget::OffsetMin() {
    const Vec2 position = AnchoredPosition();
    // With a pivot of 0.5, position 0 and a size of 80 in a span of 100, the difference of -20
    // gives a lower offset of 10 and an upper one of -10. SetOffsets turns these back into size
    // -20 and position 0.
    return position - (m_Rect.Size() - AnchorSpan() * ParentRect().Size()) * m_Placement.pivot;
}

Vec2 Widget::OffsetMax() {
    const Vec2 min = OffsetMin();
    return min + m_Rect.Size() - AnchorSpan() * ParentRect().Size();
}

void Widget::SetOffsetMin(Vec2 offset) {
    SetOffsets(offset, OffsetMax());
}

void Widget::SetOffsetMax(Vec2 offset) {
    SetOffsets(OffsetMin(), offset);
}

void Widget::SetOffsets(Vec2 min, Vec2 max) {
    Placement placement = m_Placement;
    placement.size = max - min;
    placement.position = min + placement.size * placement.pivot;
    Place(placement);
}

const Rect& Widget::LocalRect() {
    UpdateLayout();
    return m_Rect;
}

Mat4 Widget::ScreenMatrix() {
    UpdateLayout();
    const Widget* root = this;
    while (const Widget* parent = root->ParentWidget())
        root = parent;
    if (!root->m_IsCanvas)
        return Owner().WorldMatrix();
    // m_IsCanvas is what makes the cast valid. Without a projection the matrix is all zeros, which
    // has no inverse.
    return static_cast<const Canvas*>(root)->Projection().value_or(Mat4(0.0f)) * Owner().WorldMatrix();
}

Rect Widget::ScreenRect() {
    const PlaneTransform toScreen(ScreenMatrix());
    return toScreen.BoundsOf(m_Rect);
}

bool Widget::ContainsScreenPoint(Vec2 position) {
    const std::optional<Vec2> point = PlaneTransform(ScreenMatrix()).Undo(position);
    return point && m_Rect.Contains(*point);
}

Vec2 Widget::ScreenToLocal(Vec2 position) {
    // A point that cannot be mapped back gives the pivot, so callers that must tell the two apart
    // need ContainsScreenPoint.
    return PlaneTransform(ScreenMatrix()).Undo(position).value_or(Vec2(0.0f));
}

void Widget::SetLayout(const Layout& layout) {
    m_Layout = layout;
    Invalidate();
}

float Widget::ContentWidth() {
    return Arranger(*this).NeededWidth();
}

float Widget::ContentHeight(float width) {
    return Arranger(*this).NeededHeight(width);
}

void Widget::HandleContentChange() {
    // A layout that fits its content asks stretching children for theirs as well.
    if (m_Placement.Fits(0) || m_Placement.Fits(1) || TakesPartInLayout())
        Invalidate();
}

void Widget::HandleNewParent() {
    FollowAnchors();
    Invalidate();
}

void Widget::Invalidate() {
    // Does not stop at a widget that is already stale: a hidden child can stay so below a parent
    // that has been arranged, and the parent would then be missed.
    for (Widget* widget = this; widget; widget = widget->ParentWidget())
        widget->m_Stale = true;
}

void Widget::UpdateLayout() {
    if (Widget* parent = ParentWidget())
        parent->UpdateLayout();
    else
        FollowAnchors();
    if (m_Stale)
        Arrange();
}

// Hidden children stay pending until they are shown or asked.
void Widget::Arrange() {
    FollowAnchors();
    Arranger(*this).PlaceChildren();
    // Cleared after FollowAnchors, which may set it again through SetFrame.
    m_Stale = false;
    ForEachChildWidget(Owner(), [](Widget& child) {
        if (child.m_Stale && child.Owner().IsActiveSelf())
            child.Arrange();
    });
}

// Anchors are followed at once, unlike layouts, so that a position given to the object is never shifted afterwards.
void Widget::FollowAnchors() {
    if (TakesPartInLayout())
        return;
    const Rect area = ParentRect();
    // Width comes first because the height of fitted content depends on it, as with wrapped text.
    const float width = WidthIn(area.Size().x);
    SetFrame(AnchorPointIn(area), {width, HeightIn(area.Size().y, width)});
}

void Widget::SetFrame(Vec2 anchorPoint, Vec2 size) {
    if (anchorPoint != m_AnchorPoint) {
        const Vec3 position = Owner().LocalPosition();
        // Keeps the object's distance from its anchor point, and its depth, when the parent's
        // rectangle or the anchors change.
        Owner().SetLocalPosition(Vec3(Vec2(position) - m_AnchorPoint + anchorPoint, position.z));
        m_AnchorPoint = anchorPoint;
    }
    const Rect rect{-m_Placement.pivot * size, (1.0f - m_Placement.pivot) * size};
    if (std::exchange(m_Rect, rect) == rect)
        return;
    m_Stale = true;
    // The children's anchors refer to this rectangle. The descent ends at widgets whose own
    // rectangle stays the same.
    ForEachChildWidget(Owner(), [](Widget& child) { child.FollowAnchors(); });
}

Rect Widget::ParentRect() const {
    const Widget* parent = ParentWidget();
    return parent ? parent->m_Rect : Rect{};
}

Vec2 Widget::AnchorPointIn(const Rect& area) const {
    // Anchors at 0.2 and 0.6 with a pivot of 0.5 meet at 0.4 of the area: -10 in a parent that
    // reaches from -50 to 50.
    return area.min + area.Size() * (m_Placement.anchorMin + AnchorSpan() * m_Placement.pivot);
}

float Widget::WidthIn(float areaWidth) {
    // Insets larger than the area give zero, not a negative width: a full span of 30 with size -40
    // is 0.
    return m_Placement.Fits(0) ? ContentWidth() : std::max(0.0f, AnchorSpan().x * areaWidth + m_Placement.size.x);
}

float Widget::HeightIn(float areaHeight, float width) {
    return m_Placement.Fits(1) ? ContentHeight(width)
                               : std::max(0.0f, AnchorSpan().y * areaHeight + m_Placement.size.y);
}

bool Widget::TakesPartInLayout() const {
    const SceneObject& object = Owner();
    // Looks at the direct parent object, unlike ParentWidget: an object without a widget in
    // between takes this one out of the layout, and it follows its anchors.
    const Widget* parent = object.Parent() ? object.Parent()->GetWidget() : nullptr;
    return parent && parent->m_Layout.kind != Layout::Kind::None && !m_Placement.floating && object.IsActiveSelf() &&
           !object.m_DestroyedItself;
}

} // namespace plink
