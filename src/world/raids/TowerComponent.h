#pragma once

#include "engine/scene/Component.h"

namespace plink {

// Marks a model as a tower and names its two parts. Their animators know the triggers "Fire" and "Die".
class TowerComponent : public Component {
public:
    Handle<SceneObject> m_Top, m_Base;
};

} // namespace plink
