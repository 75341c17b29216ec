/*
 * Draws from one 64-bit Mersenne Twister, made on first use and seeded from the system's random
 * device; Seed then resets its state.
 */
#include "engine/core/Random.h"

#include <random>

namespace plink {

namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator = [] {
        std::random_device device;
        return std::mt19937_64(std::uint64_t(device()) << 32 | device());
    }();
    return generator;
}

} // namespace

void Random::Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min)
        return min;
    // Widened first, because -2000000000 to 2000000000 spans more values than an int can count.
    const auto count = std::uint64_t(std::int64_t(maxExclusive) - min);
    return int(min + std::int64_t(Generator()() % count));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    constexpr int kFloatBits = 24;
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24, never 1.
    return float(Generator()() >> (64 - kFloatBits)) / float(1 << kFloatBits);
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * kPi);
    // Area grows with the squared radius, so the root keeps points from crowding at the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * kPi);
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

} // namespace plink
