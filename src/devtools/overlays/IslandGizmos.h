#pragma once

#include "devtools/overlays/Overlay.h"

namespace plink {

// Shows as wire spheres what steers the island's inhabitants: the repulsors in blue, each flyer's destination in red
// and its waypoints in blue, and the towers' range in green.
class IslandGizmos : public Overlay {
public:
    void DrawOverlay(OverlayPainter& painter) override;
};

} // namespace plink
