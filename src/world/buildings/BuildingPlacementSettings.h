#pragma once

#include "engine/scene/Component.h"

namespace plink {

// The room that a building takes.
class BuildingPlacementSettings : public Component {
public:
    float m_MaxHeight = 0.0f;
};

} // namespace plink
