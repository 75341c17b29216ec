#pragma once

#include "engine/ui/Widget.h"
#include "foundation/GlobalEvents.h"

namespace plink {

// Goes on the row of boost buttons, and lines it up at once when a boost is bought, so that an effect can be placed on
// the new button in the same frame.
class UI_BoostDisplayController : public Component {
public:
    void HandleBoostsChanged() { Owner().GetWidget()->UpdateLayout(); }

private:
    void OnStart() override {
        GlobalEvents::OnBoostsChanged.Add(this, &UI_BoostDisplayController::HandleBoostsChanged);
    }
    void OnDestroy() override { GlobalEvents::OnBoostsChanged.RemoveAll(this); }
};

} // namespace plink
