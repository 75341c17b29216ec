#pragma once

#include "engine/scene/Component.h"

namespace plink {

// What the island shows while the rate boost runs.
class SpecialAbility3 : public Component {
public:
    Handle<SceneObject> m_BokehFx; // may be absent
};

} // namespace plink
