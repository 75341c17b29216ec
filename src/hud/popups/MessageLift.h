#pragma once

#include "engine/scene/Component.h"

namespace plink {

// Keeps the floating messages below the panel that it belongs to while the panel is shown, since they would lie across
// its title there. The panel on top says where: just below its frame.
class MessageLift : public Component {
private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
};

} // namespace plink
