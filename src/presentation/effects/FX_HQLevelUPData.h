#pragma once

#include "engine/scene/Component.h"

namespace plink {

// On the HQ's level-up effect, so that a change of the head's skin can borrow the effect without its arrows.
class FX_HQLevelUPData : public Component {
public:
    Handle<SceneObject> m_ArrowUpFX;
};

} // namespace plink
