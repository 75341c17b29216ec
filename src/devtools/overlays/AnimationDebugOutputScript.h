#pragma once

#include "devtools/overlays/Overlay.h"

#include <string>

namespace plink {

class Animator;

// Labels an animated model with the clip that it plays, and hands three switches to its animator: the bools
// "LoopAnims" and "AutoTransitNext", and the trigger "NextDebug".
class AnimationDebugOutputScript : public Overlay {
public:
    void DrawOverlay(OverlayPainter& painter) override;

    bool LoopAnims = false;
    bool AutoTransitNext = false;
    // Cleared once it is sent.
    bool NextAnim = false;
    Color DebugColor = kBlack;
    std::string m_DebugString = "DEFAULT DEBUG STRING";

private:
    void OnStart() override;
    void OnFrame() override;

    Handle<Animator> m_Animator;
};

} // namespace plink
