#pragma once

#include "engine/scene/Component.h"

namespace plink {

// Moves a back button that was placed for 4:3 out toward the left edge of a wider landscape screen.
class UI_BackButton : public Component {
private:
    void OnStart() override;
};

} // namespace plink
