/*
 * Turns rectangles in a widget's own space into screen quads for a draw list, applying the
 * widget's opacity and clip. One quad is reused, so each draw call sets its mode and colour before
 * Add fills in the corners.
 */
#include "engine/ui/WidgetPainter.h"

namespace plink {

namespace {

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    // Goes round the rectangle from its minimum, along x first. Positions and texture coordinates
    // both use this order, which pairs them corner by corner.
    return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

} // namespace

WidgetPainter::WidgetPainter(DrawList& list, const Rect& area, const PlaneTransform& toScreen, const Rect& clip,
                             float opacity)
    : m_List(list), m_Area(area), m_ToScreen(toScreen), m_Opacity(opacity), m_Quad{.clip = clip} {}

void WidgetPainter::DrawPicture(const Picture& picture, const Rect& rect, Color color, const Rect& part) {
    m_Quad.mode = QuadMode::Normal;
    m_Quad.color = color.WithAlpha(color.a * m_Opacity);
    Add(picture, rect, part);
}

void WidgetPainter::DrawShape(const Picture& field, const Rect& rect, Color color, float growth) {
    m_Quad.mode = QuadMode::Distance;
    // The outline takes the fill's colour, so growth enlarges the shape without a visible edge.
    m_Quad.color = m_Quad.outlineColor = color.WithAlpha(color.a * m_Opacity);
    m_Quad.outlineWidth = growth;
    Add(field, rect, kWholePicture);
}

void WidgetPainter::Add(const Picture& picture, const Rect& rect, const Rect& part) {
    if (rect.IsEmpty())
        return;
    std::ranges::transform(CornersOf(rect), m_Quad.corners.begin(),
                           [this](Vec2 corner) { return Vec3(m_ToScreen(corner), 0.0f); });
    m_Quad.uv = CornersOf(part);
    m_List.AddQuad(picture, m_Quad);
}

} // namespace plink
