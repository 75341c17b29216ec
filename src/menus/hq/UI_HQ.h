#pragma once

#include "engine/scene/Component.h"

namespace plink {

// The HQ tab of the bottom menu.
class UI_HQ : public Component {
public:
    bool CanAffordNextUpgrade();
    void ResizeScrollRect();
};

} // namespace plink
