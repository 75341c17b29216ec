#pragma once

#include "engine/scene/Component.h"

namespace plink {

// The facilities tab of the bottom menu.
class UI_Facilities : public Component {
public:
    void PopulateFacilities();
    bool CanAffordNextUpgrade();
    void ResizeScrollRect();
};

} // namespace plink
