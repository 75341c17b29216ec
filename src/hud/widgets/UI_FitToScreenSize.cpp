/*
 * Sizes a widget from the canvas's screen size when it is created and again on each frame, so it
 * follows a change of resolution.
 */
#include "hud/widgets/UI_FitToScreenSize.h"

#include "engine/ui/Canvas.h"
#include "foundation/Logging.h"

namespace plink {

void UI_FitToScreenSize::OnCreate() {
    if (!m_Target)
        m_Target = Owner().GetWidget();
    if (!m_Target) {
        Logging::Log("[UI_FitToScreenSize] " + Owner().Name() + ": widget not found");
        DestroyComponent();
    }
    OnFrame();
}

void UI_FitToScreenSize::OnFrame() {
    // Rounds up to whole units before scaling: 1920 x 1080 becomes 2112 x 1188 at 1.1.
    if (m_Target)
        m_Target->SetSize(glm::ceil(Canvas::ScreenSizeInUnits()) * m_OverScale);
}

} // namespace plink
