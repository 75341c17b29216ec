/*
 * Gathers the canvases that count as layers, sorts them from back to front and hands each running
 * widget in them to a visitor. SortedLayers decides the order, and WalkLayer, WalkWidget and
 * WalkChildren then go down each tree, a widget before its children. Opacity, touch blocking and
 * the clip travel down as values, so a change reaches only the widgets below it. Visit joins a
 * widget with what it inherited and answers drawing and hit tests from one transform.
 */
#include "engine/ui/WidgetWalk.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/RunningSet.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/WidgetPainter.h"

namespace plink {

namespace {

// Shadows, outlines and particles reach outside their widget, so one is only skipped when it is this far out of view.
constexpr float kCullMarginPixels = 128.0f;

// From back to front: the number is the first key of a layer's order, so moving an entry changes
// what covers what.
enum Band { kBeneathWorldBand, kWorldBand, kScreenBand, kOverlayBand };

} // namespace

// Kept from one walk to the next, so that a walk allocates nothing once they have grown.
struct WidgetWalk::Walked {
    std::vector<Layer> layers;
    std::vector<Rect> areasOverWorld;
};

// A projection is applied after the world matrix; without one, the world matrix alone has to lead
// to screen pixels.
WidgetWalk::Visit::Visit(Widget& widget, const Inherited& inherited)
    : m_Widget(widget), m_Inherited(inherited),
      m_ToScreen(inherited.projection ? *inherited.projection * widget.Owner().WorldMatrix()
                                      : widget.Owner().WorldMatrix()) {}

// The inherited flag already includes the widget's own m_IgnoresTouches, since WalkWidget merges
// it before it makes the visit.
bool WidgetWalk::Visit::TakesTouches() const {
    return m_Widget.m_TakesTouches && !m_Inherited.ignoresTouches && m_Widget.Owner().IsLive();
}

bool WidgetWalk::Visit::IsHitAt(Vec2 position) const {
    if (!TakesTouches() || !m_Inherited.clip.Contains(position))
        return false;
    const std::optional<Vec2> point = m_ToScreen.Undo(position);
    const Rect& rect = m_Widget.m_Rect;
    // Widens a small widget evenly on both sides, in its own space: a rect of 40 by 100 with a
    // minimum of 72 by 72 gains 16 left and right and nothing in height. The clip was tested
    // first, so the margin never reaches past it.
    const Vec2 margin = glm::max(m_Widget.m_MinTouchSize - rect.Size(), 0.0f) / 2.0f;
    return point && Rect{rect.min - margin, rect.max + margin}.Contains(*point);
}

void WidgetWalk::Visit::Draw(DrawList& list) const {
    const Rect reach = Insets(kCullMarginPixels).Grow(m_ToScreen.BoundsOf(m_Widget.m_Rect));
    if (m_Inherited.opacity <= 0.0f || !reach.Overlaps(m_Inherited.clip))
        return;
    WidgetPainter painter(list, m_Widget.m_Rect, m_ToScreen, m_Inherited.clip, m_Inherited.opacity);
    m_Widget.Draw(painter);
}

void WidgetWalk::Run(const Visitor& visitor) {
    for (const Layer& layer : SortedLayers())
        WalkLayer(layer, visitor);
}

// A sort order that is set counts even when it is 0; only an unset one lets a nested canvas stay
// in its parent's turn.
bool WidgetWalk::IsLayer(const Canvas& canvas) {
    return canvas.m_SortOrder || canvas.m_BeneathWorldLabels || !canvas.ParentWidget();
}

// The span looks into the kept vector, which the next call clears, so it must not be held beyond
// the walk.
std::span<const WidgetWalk::Layer> WidgetWalk::SortedLayers() {
    auto& [layers, areasOverWorld] = Local<Walked>();
    layers.clear();
    areasOverWorld.clear();
    bool gathered = false;
    for (Canvas* canvas : RunningSet<Canvas>::All()) {
        if (!IsLayer(*canvas) || canvas->IsDestroyRequested())
            continue;
        // The areas are gathered once, at the first canvas in the world, and then shared by the
        // later ones.
        if (canvas->IsInWorld() && !std::exchange(gathered, true))
            Canvas::AddAreasOverWorld(areasOverWorld);
        const std::optional<Canvas::ScreenPlace> place = canvas->PlaceOnScreen(areasOverWorld);
        if (!place || place->covered)
            continue;
        const SceneObject& object = canvas->Owner();
        Band band = object.IsWithin(Scenes::OverlayRoot()) ? kOverlayBand : kScreenBand;
        float rank = float(canvas->m_SortOrder.value_or(0));
        if (canvas->IsInWorld()) {
            if (!Camera::Main()->m_ShowsLabelsInWorld)
                continue;
            band = kWorldBand;
            // Negated so that a greater z is drawn first: z 30 gives -30 and sorts before z 5,
            // which gives -5.
            rank = -Camera::Main()->WorldToScreenPoint(object.Position()).z;
        } else if (canvas->m_BeneathWorldLabels) {
            band = kBeneathWorldBand;
        }
        layers.push_back({canvas, place->projection, {band, rank, canvas->m_Sequence}});
    }
    // Band, then rank, then sequence. The sequence matters because this sort does not keep equal
    // elements in place.
    std::ranges::sort(layers, {}, &Layer::order);
    return layers;
}

// A nested layer escapes the clipping above it, but still fades and is switched off with its parents.
void WidgetWalk::WalkLayer(const Layer& layer, const Visitor& visitor) {
    Inherited inherited{.clip = {Vec2(0.0f), Screen::Size()},
                        .projection = layer.canvas->IsInWorld() ? &layer.projection : nullptr};
    // Starts at the parent, since WalkWidget adds the canvas's own opacity and flag. Parents of
    // 0.5 and 0.5 leave 0.25.
    for (const Widget* above = layer.canvas->ParentWidget(); above; above = above->ParentWidget()) {
        if (above->m_IsCanvas && !above->IsRunning())
            return;
        inherited.opacity *= above->m_Opacity;
        inherited.ignoresTouches |= above->m_IgnoresTouches;
    }
    // Must come before the walk, because each visit takes its rect and matrix as they are at that
    // moment.
    layer.canvas->UpdateLayout();
    WalkWidget(*layer.canvas, inherited, visitor);
}

void WidgetWalk::WalkWidget(Widget& widget, Inherited inherited, const Visitor& visitor) {
    inherited.opacity *= widget.m_Opacity;
    inherited.ignoresTouches |= widget.m_IgnoresTouches;
    const Visit visit(widget, inherited);
    // A widget that is not running is passed over, but its children are still walked.
    if (widget.IsRunning())
        visitor(visit);
    // Set after the visit, so the widget itself is not cut by its own rect, only what lies below
    // it.
    if (widget.m_ClipsChildren)
        inherited.clip = visit.VisibleRect();
    WalkChildren(widget.Owner(), inherited, visitor);
}

void WidgetWalk::WalkChildren(const SceneObject& object, const Inherited& inherited, const Visitor& visitor) {
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActiveSelf() || child->IsDestroyRequested())
            continue;
        // An object without a widget passes everything on unchanged. A nested canvas that is a
        // layer is left out here, as it has its own turn and would otherwise be visited twice.
        Widget* widget = child->GetWidget();
        if (!widget)
            WalkChildren(*child, inherited, visitor);
        else if (!widget->m_IsCanvas || (widget->IsRunning() && !IsLayer(*static_cast<Canvas*>(widget))))
            WalkWidget(*widget, inherited, visitor);
    }
}

} // namespace plink
