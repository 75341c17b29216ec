#pragma once

#include "engine/scene/Component.h"

namespace plink {

// The running season's login calendar.
class UI_SeasonalCalendarRewards : public Component {
public:
    void Init(bool isAutoOpen);
};

} // namespace plink
