#include "world/troops/Steering.h"

#include "engine/scene/SceneObject.h"

namespace plink {

namespace {

constexpr float kParallel = 1e-10f;

} // namespace

Vec3 TurnTowards(SceneObject& object, Vec3 direction, float maxRadians) {
    Vec3 facing = object.Forward();
    direction = Normalized(direction);
    if (direction == Vec3(0.0f))
        return facing;
    if (glm::dot(facing, direction) >= std::cos(std::min(maxRadians, kPi))) {
        facing = direction;
    } else {
        // An about-turn has no axis of its own, and is made on the level.
        const Vec3 axis = glm::cross(facing, direction);
        facing = glm::angleAxis(maxRadians, SquaredLength(axis) > kParallel ? Normalized(axis) : kUp) * facing;
    }
    object.SetRotation(LookRotation(facing));
    return facing;
}

} // namespace plink
