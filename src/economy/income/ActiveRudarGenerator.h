#pragma once

#include "engine/scene/Component.h"
#include "foundation/numbers/PlinkNumber.h"

namespace plink {

// Adds its rate to the Rudar per tap while it is enabled. The HQ carries one.
class ActiveRudarGenerator : public Component {
public:
    PlinkNumber m_ActiveRudarRate{10};

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace plink
