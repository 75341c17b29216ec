#pragma once

#include "engine/ui/Widget.h"

namespace plink {

// Keeps a widget a little larger than the screen.
class UI_FitToScreenSize : public Component {
public:
    // Its object's own widget unless another is set.
    Handle<Widget> m_Target;
    float m_OverScale = 1.1f;

private:
    void OnCreate() override;
    void OnFrame() override;
};

} // namespace plink
