#pragma once

#include "foundation/Singleton.h"

namespace plink {

// The bar that shows how close the player is to the next HQ level while they tap.
class UI_ProgressBar : public Singleton<UI_ProgressBar> {
public:
    // Shows the bar and starts its fade-out timer again, unless it is forced away.
    void RefreshBarTimer();
};

} // namespace plink
