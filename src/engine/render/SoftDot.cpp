/*
 * Paints a 64-pixel disc in code and keeps it in one Picture.
 */
#include "engine/render/SoftDot.h"

#include "engine/core/Local.h"

namespace plink {
namespace {

constexpr int kSize = 64;
// The part of the radius that is solid.
constexpr float kCore = 0.35f;

Bitmap PaintDot() {
    Bitmap dot(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Maps 0 to 63 onto -1 to 1. A corner has a radius of 1.41, which smoothstep clamps to
            // full transparency.
            const float radius = glm::length(Vec2(x, y) * (2.0f / (kSize - 1)) - 1.0f);
            dot.At(x, y) = {255, 255, 255, std::uint8_t(255.0f * (1.0f - glm::smoothstep(kCore, 1.0f, radius)))};
        }
    }
    return dot;
}

struct Dot {
    Picture picture{"SoftDot", {kSize, kSize}, PaintDot};
};

} // namespace

const Picture& SoftDot() {
    return Local<Dot>().picture;
}

} // namespace plink
