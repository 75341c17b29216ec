#pragma once

#include "engine/core/Math.h"

namespace plink {

// The game's one source of chance, for the main thread. Seeded by the system unless Seed is called. Not for secrets.
class Random {
public:
    static void Seed(std::uint64_t seed);

    // The upper bound is left out; gives the lower one for an empty range.
    static int Range(int min, int maxExclusive);
    static float Range(float min, float max);
    // 0 to 1.
    static float Value();
    static Vec2 InsideUnitCircle();
    static Vec3 InsideUnitSphere();
    static Vec3 OnUnitSphere();
};

} // namespace plink
