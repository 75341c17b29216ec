#pragma once

#include "engine/scene/Component.h"

namespace plink {

// The daily login calendar.
class UI_CalendarRewards : public Component {
public:
    void Init(bool isAutoOpen);
};

} // namespace plink
