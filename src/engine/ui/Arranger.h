#pragma once

#include "engine/ui/Widget.h"

namespace plink {

// Applies one widget's Layout: measures what its children need, and places them.
class Arranger {
public:
    explicit Arranger(Widget& group) : m_Group(group), m_Layout(group.m_Layout) {}

    // Both include the padding, and are 0 without a layout.
    float NeededWidth() const;
    float NeededHeight(float width) const;
    void PlaceChildren() const;

private:
    // How the length of a row or a column is dealt out.
    struct Shares {
        float perStretchingChild = 0.0f;
        float fittingScale = 1.0f;
        float unused = 0.0f;
    };

    template <class Visit>
    void ForEachChild(Visit visit) const;
    int ChildCount() const;
    float Gaps(int count) const { return m_Layout.spacing * float(std::max(count - 1, 0)); }
    int Axis() const { return m_Layout.kind == Layout::Kind::Row ? 0 : 1; }

    static float PreferredWidth(Widget& child);
    static float PreferredHeight(Widget& child, float width);
    float OwnLength(Widget& child, Vec2 room) const;
    Shares Deal(Vec2 room) const;
    float SlotLength(Widget& child, Vec2 room, const Shares& shares) const;
    int GridColumns(float width) const;

    void PlaceLine(const Rect& area) const;
    void PlaceGrid(const Rect& area) const;
    void Move(Widget& child, Vec2 pivotPosition, Vec2 size) const;

    Widget& m_Group;
    const Layout& m_Layout;
};

} // namespace plink
