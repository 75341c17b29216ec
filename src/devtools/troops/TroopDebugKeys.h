#pragma once

#include "engine/scene/Component.h"

namespace plink {

// K makes every walking mixed troop take off, and L makes every flying one land.
class TroopDebugKeys : public Component {
private:
    void OnFrame() override;
};

} // namespace plink
