#pragma once

#include "engine/render/Camera.h"

namespace plink {

// Where the main camera's ray through the screen position meets the level plane through the origin.
inline std::optional<Vec3> GroundPointAt(Vec2 screenPosition) {
    if (!Camera::Main())
        return std::nullopt;
    const Ray ray = Camera::Main()->ScreenPointToRay(screenPosition);
    const std::optional<float> distance = ray.HitPlane(Vec3(0.0f), kUp);
    return distance ? std::optional(ray.At(*distance)) : std::nullopt;
}

} // namespace plink
