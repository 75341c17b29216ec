#pragma once

#include "engine/scene/Component.h"

namespace plink {

// The base of a panel that hovers on the screen a little above an object of the island.
class UI_FloatingBuildingPanel_BaseScript : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

    // None leaves the panel where it is.
    Handle<SceneObject> m_CurrentWorldSpaceAnchor;
    bool m_StartInactive = true;
};

} // namespace plink
