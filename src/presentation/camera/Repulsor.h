#pragma once

#include "engine/scene/SceneObject.h"

namespace plink {

// A sphere around its object that something must stay out of.
class Repulsor : public Component {
public:
    // False on the sphere itself.
    bool NeedsToRepulse(Vec3 position) const {
        return SquaredLength(position - Owner().Position()) < m_RepulseRadius * m_RepulseRadius;
    }
    // The offset that takes the position straight out onto the sphere.
    Vec3 GetRepulsionVector(Vec3 position) const {
        const Vec3 away = position - Owner().Position();
        return Normalized(away) * (m_RepulseRadius - glm::length(away));
    }

    float m_RepulseRadius = 0.0f;
};

} // namespace plink
