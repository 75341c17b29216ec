#pragma once

#include "engine/core/Math.h"

namespace plink {

// The size of the picture in pixels. Screen positions are pixels from its bottom left.
class Screen {
public:
    static Vec2 Size();
    static int Width() { return int(Size().x); }
    static int Height() { return int(Size().y); }
};

} // namespace plink
