#pragma once

#include "engine/ui/Placement.h"

namespace plink {

// Left or top, the middle, right or bottom.
enum class Align { Start, Center, End };

// How much of the spare room comes before what is aligned.
constexpr float ShareBefore(Align align) {
    return float(align) * 0.5f;
}

// Lines a widget's shown children up, in sibling order. Along a row or a column each child keeps its own size, and
// those that stretch share what is left; across it, each is placed by its own anchors. So in a column At::Top(96) is a
// band, At::Center(300, 96) a centred box and At::Fill() the rest; in a row the band is At::Left(96).
// A row that is too full narrows the children whose width is kFit.
struct Layout {
    enum class Kind { None, Row, Column, Grid };

    Kind kind = Kind::None;
    float spacing = 0.0f;
    Insets padding;
    // Where the children gather along a row or column; for a grid, where its columns do.
    Align align = Align::Start;
    Vec2 cellSize{0.0f};

    static constexpr Layout Row(float spacing, Align align = Align::Start) { return {Kind::Row, spacing, {}, align}; }
    static constexpr Layout Column(float spacing, Align align = Align::Start) {
        return {Kind::Column, spacing, {}, align};
    }
    // As many columns as fit, filled from the top left.
    static constexpr Layout Grid(Vec2 cellSize, float spacing) {
        return {Kind::Grid, spacing, {}, Align::Center, cellSize};
    }
    constexpr Layout Padded(Insets insets) const { return {kind, spacing, insets, align, cellSize}; }
};

} // namespace plink
