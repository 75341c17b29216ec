#pragma once

#include "engine/scene/Component.h"

namespace plink {

// One facility's bar in the facilities tab.
class UI_Facilities_ItemBar : public Component {
public:
    void UpdateUI();

    // A first purchase waits to be applied.
    bool m_Upgrading = false;
};

} // namespace plink
