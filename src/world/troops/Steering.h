#pragma once

#include "engine/core/Math.h"

namespace plink {

class SceneObject;

// The vector without its height.
inline Vec3 Flattened(Vec3 vector) {
    return {vector.x, 0.0f, vector.z};
}

// The level direction that has this yaw.
inline Vec3 Heading(float yawDegrees) {
    return AngleAxis(yawDegrees, kUp) * kForward;
}

// Turns the object's front toward the direction, without rolling it, and returns where it then faces. A zero direction
// turns nothing.
Vec3 TurnTowards(SceneObject& object, Vec3 direction, float maxRadians);

} // namespace plink
