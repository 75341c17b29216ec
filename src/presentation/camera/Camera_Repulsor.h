#pragma once

#include "presentation/camera/Repulsor.h"

namespace plink {

// Keeps the camera, and the pirates' cannon fire, out of solid scenery.
class Camera_Repulsor : public Repulsor {
public:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace plink
