#pragma once

#include "engine/core/Math.h"

namespace plink {

// The curve along which projectiles fly.
class Bezier {
public:
    // From p0 at t = 0 to p3 at t = 1, drawn toward p1 and p2. Other values of t continue the curve.
    static Vec3 CubicBezier(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
        const float u = 1.0f - t;
        return p0 * (u * u * u) + p1 * (u * u * 3.0f * t) + p2 * (t * t * (u * 3.0f)) + p3 * (t * t * t);
    }
};

} // namespace plink
