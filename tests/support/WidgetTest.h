#pragma once

#include "engine/scene/Scenes.h"
#include "engine/ui/kit/Kit.h"
#include "support/EngineTest.h"

namespace plink {

// An engine with one canvas, whose units are the pixels of the 1080 x 1920 screen.
class WidgetTest : public EngineTest {
protected:
    static void Tap(const Component& component) { TapAt(component.Owner().GetWidget()->ScreenRect().Center()); }

    Canvas& m_Canvas = kit::AddCanvas(Scenes::ActiveRoot(), "Canvas", 0);
};

MATCHER_P4(IsRect, left, bottom, right, top, "") {
    *result_listener << "it is " << arg.min.x << ", " << arg.min.y << " to " << arg.max.x << ", " << arg.max.y;
    return glm::distance(Vec4(arg.min, arg.max), Vec4(left, bottom, right, top)) < 0.1f;
}

} // namespace plink
