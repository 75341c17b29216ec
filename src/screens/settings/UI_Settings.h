#pragma once

#include "engine/scene/Component.h"

namespace plink {

// The settings screen.
class UI_Settings : public Component {
public:
    void Initialise();
};

} // namespace plink
