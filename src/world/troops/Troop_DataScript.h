#pragma once

#include "engine/scene/Component.h"

namespace plink {

// What a troop on the island is and how it moves.
class Troop_DataScript : public Component {
public:
    float m_FollowZoomValue = 0.1f;
    bool m_IsGroundUnit = false;
};

} // namespace plink
