#pragma once

#include "engine/scene/Component.h"

namespace plink {

// Keeps the floating messages below the popup that it belongs to while the popup is shown, since they would lie across
// its title there.
class MessageLift : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace plink
