#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <span>

namespace plink {

// Finding room on the screen for what must not lie over what stands there already. All in screen pixels.

// How far the rectangle must go along the axis (0 across the screen, 1 up it) to overlap none of the taken ones and
// come no nearer to one than the gap: in the way given (1 or -1), or for 0 the way that is nearer past the first in its
// way. Each step goes past one of them for good, always the same way, so there are at most as many steps as them.
float ClearingMove(std::span<const Rect> taken, const Rect& shown, float gap, int axis, float way);

// The shortest of the moves up, down, left and right that clears the rectangle of the taken ones without taking it out
// of the screen on the side that it goes to; none when every one would. Up and down win a tie.
std::optional<Vec2> ShortestClearingShift(std::span<const Rect> taken, const Rect& shown, float gap, Vec2 screen);

} // namespace plink
