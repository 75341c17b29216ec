#pragma once

#include "engine/ui/Widget.h"

namespace plink {

class ParticleSystem;

// Draws a ParticleSystem in its turn among the widgets, clipped and faded with them.
class CanvasParticles : public Widget {
public:
    Handle<ParticleSystem> m_System;

private:
    void Draw(WidgetPainter& painter) override;
};

} // namespace plink
