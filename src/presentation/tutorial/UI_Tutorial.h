#pragma once

#include "engine/scene/Component.h"
#include "hud/panels/PanelEnum.h"

namespace plink {

// A help panel that explains one area of the game in a few pages.
class UI_Tutorial : public Component {
public:
    bool m_ShowClickAnchor = true;
    // Chooses the pages of that panel.
    void Initialise(PanelEnum panelEnum);
};

} // namespace plink
