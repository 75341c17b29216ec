/*
 * Pushes a rectangle along one axis past one blocker after another until it is clear, then
 * compares the four directions for the shortest push that stays on the screen.
 */
#include "engine/ui/ScreenRoom.h"

#include <algorithm>

namespace plink {

namespace {

// Pixels beyond an edge, so that rounding cannot leave two rectangles touching.
constexpr float kNudge = 0.5f;

Rect Grown(const Rect& rect, float margin) {
    return {rect.min - margin, rect.max + margin};
}

Rect Moved(Rect rect, int axis, float by) {
    rect.min[axis] += by;
    rect.max[axis] += by;
    return rect;
}

} // namespace

float ClearingMove(std::span<const Rect> taken, const Rect& shown, float gap, int axis, float way) {
    const auto blocking = [&](const Rect& rect) {
        return std::ranges::find_if(taken, [&](const Rect& other) { return Grown(other, gap).Overlaps(rect); });
    };
    float moved = 0.0f;
    // One round more than there are rectangles, so that the place reached by the last jump is
    // checked too.
    for (std::size_t step = 0; step <= taken.size(); ++step) {
        const Rect rect = Moved(shown, axis, moved);
        const auto blocker = blocking(rect);
        if (blocker == taken.end())
            return moved;
        // Chosen at the first blocker and then kept, since turning round could lead back into one
        // already passed.
        if (way == 0.0f)
            way = rect.Center()[axis] >= blocker->Center()[axis] ? 1.0f : -1.0f;
        // Going up from 150 with a blocker that ends at 200 and a gap of 10, the jump is 200 + 10
        // - 150 + 0.5 = 60.5, and the rectangle then starts at 210.5.
        moved += way > 0.0f ? blocker->max[axis] + gap - rect.min[axis] + kNudge
                            : blocker->min[axis] - gap - rect.max[axis] - kNudge;
    }
    return moved;
}

std::optional<Vec2> ShortestClearingShift(std::span<const Rect> taken, const Rect& shown, float gap, Vec2 screen) {
    struct Way {
        int axis;
        float sign;
    };
    std::optional<Vec2> shortest;
    for (const Way way : {Way{1, -1.0f}, Way{1, 1.0f}, Way{0, -1.0f}, Way{0, 1.0f}}) {
        const float move = ClearingMove(taken, shown, gap, way.axis, way.sign);
        // No move in one direction means that nothing blocks, so the others need no look.
        if (move == 0.0f)
            return Vec2(0.0f);
        const Rect moved = Moved(shown, way.axis, move);
        const bool staysIn = way.sign > 0.0f ? moved.max[way.axis] <= screen[way.axis] : moved.min[way.axis] >= 0.0f;
        if (!staysIn || (shortest && std::abs(move) >= glm::length(*shortest)))
            continue;
        shortest = Vec2(0.0f);
        (*shortest)[way.axis] = move;
    }
    return shortest;
}

} // namespace plink
