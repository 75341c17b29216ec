#pragma once

#include "devtools/overlays/OverlayPainter.h"
#include "engine/scene/Component.h"
#include "engine/scene/RunningSet.h"

namespace plink {

// The base of a component that draws over the game while it runs. It shows wherever there is an OverlayLayer.
class Overlay : public Component {
public:
    // Called for each picture that is drawn, so not at all in a run that draws nothing.
    virtual void DrawOverlay(OverlayPainter& painter) = 0;

    void OnEnable() override { RunningSet<Overlay>::Join(this); }
    void OnDisable() override { RunningSet<Overlay>::Leave(this); }
};

} // namespace plink
