#pragma once

#include "presentation/camera/Repulsor.h"

namespace plink {

// A sphere around a part of the island, which flyers and pirates keep out of.
class AI_AirRepulsor : public Repulsor {
private:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace plink
