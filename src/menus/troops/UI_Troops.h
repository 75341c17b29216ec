#pragma once

#include "foundation/Singleton.h"

namespace plink {

// The troops tab of the bottom menu.
class UI_Troops : public Singleton<UI_Troops> {
public:
    void UpdateUIOnNewTroop();
};

} // namespace plink
