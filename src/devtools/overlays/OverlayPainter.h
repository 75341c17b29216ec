#pragma once

#include "engine/core/Math.h"

#include <string_view>

struct ImDrawList;

namespace plink {

// What an overlay draws with. Its positions are pixels from the top left of the screen.
class OverlayPainter {
public:
    explicit OverlayPainter(ImDrawList& list) : m_List(list) {}

    // None without a main camera, and for a point behind it.
    static std::optional<Vec2> Project(Vec3 worldPoint);

    void Label(Vec2 topLeft, Color color, std::string_view text);
    void Box(Vec2 topLeft, Vec2 size, Color color);
    // Three circles in the world.
    void WireSphere(Vec3 centre, float radius, Color color);

private:
    ImDrawList& m_List;
};

} // namespace plink
