/*
 * Draws a picture or a plain fill in the widget's area, which is first grown by the overhang, then
 * fitted to the picture's shape if asked, and last cut to the fill amount. A picture without a
 * border is drawn in one piece, the others in nine.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Pictures.h"
#include "engine/ui/WidgetPainter.h"

namespace plink {

namespace {

Rect LargestCentredIn(const Rect& area, Vec2 shape) {
    const Vec2 scale = area.Size() / shape;
    // The smaller scale fits both ways: a shape of 100 by 50 in an area of 200 by 200 is doubled
    // to 200 by 100.
    const Vec2 reach = shape * std::min(scale.x, scale.y) * 0.5f;
    return {area.Center() - reach, area.Center() + reach};
}

void DrawNineSliced(WidgetPainter& painter, const Picture& picture, const Rect& rect, Color color) {
    const PictureBorder border = picture.Border();
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    // Corners that do not fit shrink in both directions, which keeps them round.
    const Vec2 room = rect.Size() / glm::max(low + high, Vec2(1.0f));
    // With borders of 20 at both ends and a width of 30, the scale is 30 / 40 = 0.75: each end
    // takes 15 and the middle nothing.
    const float scale = std::min({1.0f, room.x, room.y});

    const std::array edges = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    // Fractions of the picture, left unscaled so that a shrunken corner still shows its whole part
    // of the picture.
    const std::array cuts = {Vec2(0.0f), low / picture.Size(), 1.0f - high / picture.Size(), Vec2(1.0f)};
    const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            painter.DrawPicture(picture, cell(edges, x, y), color, cell(cuts, x, y));
}

} // namespace

void Image::SetPicture(std::string_view path) {
    m_Picture = Pictures::Find(path);
}

void Image::Draw(WidgetPainter& painter) {
    const Picture& picture = ShownPicture();
    if ((!picture && !m_Solid) || painter.Area().IsEmpty())
        return;
    const Color color = GetColor() * Tint();
    Rect rect = m_Overhang.Grow(painter.Area());
    if (m_PreserveAspect && picture)
        rect = LargestCentredIn(rect, picture.Size());
    // Narrowed only after the aspect fit, which would otherwise shrink the picture instead of
    // cutting it.
    rect.max.x = Lerp(rect.min.x, rect.max.x, m_FillAmount);

    if (picture.Border() == PictureBorder{})
        painter.DrawPicture(picture, rect, color, {Vec2(0.0f), Vec2(m_FillAmount, 1.0f)});
    else
        DrawNineSliced(painter, picture, rect, color);
}

} // namespace plink
