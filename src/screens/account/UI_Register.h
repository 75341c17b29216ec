#pragma once

#include "engine/scene/Component.h"

namespace plink {

// The popup in which the player enters a name.
class UI_Register : public Component {
public:
    // Sets it up for the story step that asks for a name.
    void Tutorial();
};

} // namespace plink
