#pragma once

#include "engine/scene/Component.h"

namespace plink {

// The two districts that a gate joins; -1 for none.
class Building_GateScript : public Component {
public:
    int m_OwnDistrictID = -1;
    int m_AdjacentDistrictID = -1;
};

} // namespace plink
