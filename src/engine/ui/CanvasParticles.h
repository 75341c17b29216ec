#pragma once

#include "engine/ui/Widget.h"

namespace plink {

class ParticleSystem;

// Draws the ParticleSystem on its object in its turn among the widgets, clipped and faded with them.
class CanvasParticles : public Widget {
private:
    void OnStart() override;
    void Draw(WidgetPainter& painter) override;

    Handle<ParticleSystem> m_System;
};

} // namespace plink
