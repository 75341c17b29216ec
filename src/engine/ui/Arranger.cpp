/*
 * Measures and places the children of a widget with a layout. Rows and columns share one path
 * along the main axis: Deal splits the length, SlotLength reads a child's part from the result,
 * and PlaceLine lays the slots end to end. Grids ignore the children's own sizes and use equal
 * cells. Measuring goes through the same Deal and GridColumns as placing, so that the needed
 * height matches what is later laid out.
 */
#include "engine/ui/Arranger.h"

namespace plink {

template <class Visit>
void Arranger::ForEachChild(Visit visit) const {
    for (const SceneObject* object : m_Group.Owner().Children())
        if (Widget* child = object->GetWidget(); child && child->TakesPartInLayout())
            visit(*child);
}

int Arranger::ChildCount() const {
    int count = 0;
    ForEachChild([&](Widget&) { ++count; });
    return count;
}

float Arranger::PreferredWidth(Widget& child) {
    const Placement& placement = child.m_Placement;
    return placement.Stretches(0) && !placement.Fits(0) ? child.ContentWidth() - placement.size.x : child.WidthIn(0.0f);
}

float Arranger::PreferredHeight(Widget& child, float width) {
    const Placement& placement = child.m_Placement;
    return placement.Stretches(1) && !placement.Fits(1) ? child.ContentHeight(width) - placement.size.y
                                                        : child.HeightIn(0.0f, width);
}

// A row adds up its children and a column takes the widest. A grid asks for just one cell, as its
// number of columns follows from the width it is given.
float Arranger::NeededWidth() const {
    float width = 0.0f;
    switch (m_Layout.kind) {
    case Layout::Kind::None:
        return 0.0f;
    case Layout::Kind::Row:
        width = Gaps(ChildCount());
        ForEachChild([&](Widget& child) { width += PreferredWidth(child); });
        break;
    case Layout::Kind::Column:
        ForEachChild([&](Widget& child) { width = std::max(width, PreferredWidth(child)); });
        break;
    case Layout::Kind::Grid:
        width = m_Layout.cellSize.x;
        break;
    }
    return width + m_Layout.padding.Total().x;
}

float Arranger::NeededHeight(float width) const {
    const Vec2 room(width - m_Layout.padding.Total().x, 0.0f);
    float height = 0.0f;
    switch (m_Layout.kind) {
    case Layout::Kind::None:
        return 0.0f;
    case Layout::Kind::Row:
        // Heights depend on widths, so the row's width is dealt out first, once for all children.
        ForEachChild([&, shares = Deal(room)](Widget& child) {
            height = std::max(height, PreferredHeight(child, SlotLength(child, room, shares)));
        });
        break;
    case Layout::Kind::Column:
        height = Gaps(ChildCount());
        ForEachChild([&](Widget& child) { height += PreferredHeight(child, child.WidthIn(room.x)); });
        break;
    case Layout::Kind::Grid: {
        const int columns = GridColumns(room.x);
        // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and no children give 0.
        const int rows = (ChildCount() + columns - 1) / columns;
        height = float(rows) * m_Layout.cellSize.y + Gaps(rows);
        break;
    }
    }
    return height + m_Layout.padding.Total().y;
}

void Arranger::PlaceChildren() const {
    const Rect area = m_Layout.padding.Shrink(m_Group.m_Rect);
    if (m_Layout.kind == Layout::Kind::Grid)
        PlaceGrid(area);
    else if (m_Layout.kind != Layout::Kind::None)
        PlaceLine(area);
}

float Arranger::OwnLength(Widget& child, Vec2 room) const {
    const float width = child.WidthIn(room.x);
    return Axis() == 0 ? width : child.HeightIn(room.y, width);
}

// Stretching children share equally what the others and the gaps leave. When the room is too small
// they get nothing, and in a row the fitting children shrink. With 100 of room, no gaps, a fixed
// child of 40 and a fitting one of 80, spare is -20 and the scale 1 - 20 / 80 = 0.75, so the
// fitting child gets 60.
Arranger::Shares Arranger::Deal(Vec2 room) const {
    const int axis = Axis();
    float spare = room[axis] - Gaps(ChildCount());
    float fitting = 0.0f;
    int stretching = 0;
    ForEachChild([&](Widget& child) {
        if (child.m_Placement.Stretches(axis)) {
            ++stretching;
            return;
        }
        const float length = OwnLength(child, room);
        spare -= length;
        // Only widths are narrowed. In a column this sum stays 0, which leaves the scale at 1, and
        // children that are too long run past the end.
        if (axis == 0 && child.m_Placement.Fits(axis))
            fitting += length;
    });

    if (spare < 0.0f)
        return {.fittingScale = fitting > 0.0f ? Clamp01(1.0f + spare / fitting) : 1.0f};
    return stretching > 0 ? Shares{.perStretchingChild = spare / float(stretching)} : Shares{.unused = spare};
}

float Arranger::SlotLength(Widget& child, Vec2 room, const Shares& shares) const {
    if (child.m_Placement.Stretches(Axis()))
        return shares.perStretchingChild;
    return OwnLength(child, room) * (child.m_Placement.Fits(Axis()) ? shares.fittingScale : 1.0f);
}

void Arranger::PlaceLine(const Rect& area) const {
    const int axis = Axis();
    const Shares shares = Deal(area.Size());
    float covered = shares.unused * ShareBefore(m_Layout.align);
    ForEachChild([&](Widget& child) {
        const Placement& placement = child.m_Placement;
        const float length = SlotLength(child, area.Size(), shares);
        Rect slot = area;
        // Rows run right from the left edge, columns down from the top, as y points up. With the
        // top at 500, a first child of 100 and a spacing of 10, the second slot starts at 390.
        slot.min[axis] = axis == 0 ? area.min.x + covered : area.max.y - covered - length;
        slot.max[axis] = slot.min[axis] + length;
        covered += length + m_Layout.spacing;

        // In its slot the child is placed as in a parent, but a narrowed one must keep to the slot's width.
        const float width = axis == 0 && placement.Fits(0) ? length : child.WidthIn(slot.Size().x);
        Move(child, child.AnchorPointIn(slot) + placement.position, {width, child.HeightIn(slot.Size().y, width)});
    });
}

int Arranger::GridColumns(float width) const {
    // At least 1, so that empty cells cannot cause a division by zero.
    const float pitch = std::max(m_Layout.cellSize.x + m_Layout.spacing, 1.0f);
    constexpr float kRoundingSlack = 0.01f;
    // The last column has no gap after it, so one spacing is added to the width: cells of 100 with
    // gaps of 10 in 320 give 330 / 110 = 3. The result is at least 1 because callers divide by it.
    return std::max(1, int((width + m_Layout.spacing + kRoundingSlack) / pitch));
}

void Arranger::PlaceGrid(const Rect& area) const {
    const Vec2 cell = m_Layout.cellSize;
    const int columns = GridColumns(area.Size().x);
    const float unused = area.Size().x - float(columns) * cell.x - Gaps(columns);
    // The lower left corner of the top left cell.
    const Vec2 firstCorner(area.min.x + unused * ShareBefore(m_Layout.align), area.max.y - cell.y);
    int index = 0;
    ForEachChild([&](Widget& child) {
        // Integer division picks the row: in 3 columns, index 4 is column 1 of the second row.
        const Vec2 corner = firstCorner + Vec2(index % columns, -(index / columns)) * (cell + m_Layout.spacing);
        Move(child, corner + cell * child.m_Placement.pivot, cell);
        ++index;
    });
}

void Arranger::Move(Widget& child, Vec2 pivotPosition, Vec2 size) const {
    child.SetFrame(child.AnchorPointIn(m_Group.m_Rect), size);
    // The position is written only when x or y differs, so laying out again without a change
    // leaves the object untouched.
    if (Vec2(child.Owner().LocalPosition()) != pivotPosition)
        child.Owner().SetLocalPosition(Vec3(pivotPosition, 0.0f));
}

} // namespace plink
