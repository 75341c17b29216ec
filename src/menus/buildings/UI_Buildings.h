#pragma once

#include "foundation/Singleton.h"

namespace plink {

// The buildings tab of the bottom menu.
class UI_Buildings : public Singleton<UI_Buildings> {
public:
    void UpdateUIOnNewBuilding();
};

} // namespace plink
