#pragma once

#include "foundation/Singleton.h"

namespace plink {

// The airship port below the island's rim, which is built during the tutorial.
class PortController : public Singleton<PortController> {
public:
    // Showing it comes with its animation, an effect and a sound.
    void ShowPort(bool value);
};

} // namespace plink
