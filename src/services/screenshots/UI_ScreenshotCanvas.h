#pragma once

#include "engine/scene/Component.h"

namespace plink {

// The overlay of picture mode, which takes and shares screenshots.
class UI_ScreenshotCanvas : public Component {
public:
    void Init();
    void ResizeForTallAspectRatio();
};

} // namespace plink
