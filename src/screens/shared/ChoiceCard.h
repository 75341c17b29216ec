#pragma once

#include "hud/widgets/UI_Button.h"

namespace plink {

namespace kit {
class Spot;
}

// A card that the player picks from among others. The chosen one is golden and carries a tick.
class ChoiceCard : public UI_Button {
public:
    // The tick is the button's icon, and stands at that placement. Build the rest below the card.
    static ChoiceCard& Add(const kit::Spot& spot, const Placement& tick);

    void SetChosen(bool isChosen);
};

} // namespace plink
