#pragma once

#include "engine/scene/Component.h"

namespace plink {

// The player's statistics.
class UI_PlayerStats : public Component {
public:
    void Initialise();
};

} // namespace plink
