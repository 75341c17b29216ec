#pragma once

#include "engine/scene/Component.h"
#include "foundation/numbers/PlinkNumber.h"

namespace plink {

struct FacilityData;

// Adds one facility's rate to the Rudar per second while it is enabled.
class PassiveRudarGenerator : public Component {
public:
    // Takes the rate of the facility's saved level and raises OnFacilityPassiveRateUpdate.
    void UpdatePassiveRate();

    const FacilityData* m_RefData = nullptr; // one of the settings' facilities
    PlinkNumber m_LastUpdatedPassiveRate;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace plink
