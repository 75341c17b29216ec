#pragma once

#include "engine/scene/Component.h"

namespace plink {

// Keeps the floating messages clear of the panel that it belongs to while the panel is shown, since they would lie
// across its title there.
class MessageLift : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace plink
