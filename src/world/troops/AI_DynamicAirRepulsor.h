#pragma once

#include "presentation/camera/Repulsor.h"

namespace plink {

// A sphere that moves with a pirate ship and keeps the others away. It never repels its own ship.
class AI_DynamicAirRepulsor : public Repulsor {
public:
    AI_DynamicAirRepulsor() { m_RepulseRadius = 2.5f; }

    bool NeedsToRepulse(const SceneObject& object, Vec3 position) const {
        return &object != &Owner() && Repulsor::NeedsToRepulse(position);
    }
    Vec3 GetRepulsionVector(const SceneObject& object, Vec3 position) const {
        return &object == &Owner() ? Vec3(0.0f) : Repulsor::GetRepulsionVector(position);
    }

private:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace plink
