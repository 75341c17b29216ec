/*
 * Passes the painter's list, clip and opacity on to the particle system, and draws nothing without
 * one.
 */
#include "engine/ui/CanvasParticles.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/WidgetPainter.h"

namespace plink {

void CanvasParticles::Draw(WidgetPainter& painter) {
    if (m_System)
        m_System->DrawInCanvas(painter.List(), painter.Clip(), painter.Opacity());
}

} // namespace plink
