#pragma once

#include "engine/scene/Component.h"

namespace plink {

// The inbox screen.
class UI_Mail : public Component {
public:
    void Init();
};

} // namespace plink
