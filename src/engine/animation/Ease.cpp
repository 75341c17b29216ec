/*
 * Computes how far along a value is at a given share of its time, and finds an easing by its name
 * in text. Eased settles both ends before it picks a formula, so the formulas only matter strictly
 * between 0 and 1. Most "out" shapes are the "in" shape turned around, 1 - f(1 - time). A new
 * easing needs a case in Eased and, to be usable in clip text, a row in kNames.
 */
#include "engine/animation/Ease.h"

#include "engine/core/Math.h"

#include <cmath>
#include <utility>

namespace plink {
namespace {

constexpr std::pair<std::string_view, Ease> kNames[] = {
    {"linear", Ease::Linear},          {"step", Ease::Step},        {"smooth", Ease::Smooth},
    {"in-quad", Ease::InQuad},         {"out-quad", Ease::OutQuad}, {"in-cubic", Ease::InCubic},
    {"out-cubic", Ease::OutCubic},     {"in-quart", Ease::InQuart}, {"out-quart", Ease::OutQuart},
    {"in-back", Ease::InBack},         {"out-back", Ease::OutBack}, {"out-bounce", Ease::OutBounce},
    {"out-elastic", Ease::OutElastic},
};

// Dips a tenth below 0 before it rises.
float Back(float time) {
    constexpr float kPull = 1.70158f;
    // The bracket is negative up to a time of about 0.63 and reaches 1 at time 1; at 0.5 the
    // result is about -0.088.
    return time * time * ((kPull + 1.0f) * time - kPull);
}

// A fall and three hops, each half as long as the one before.
float Bounce(float time) {
    // The fall lasts 1 and the hops 1, 0.5 and 0.25, which makes 2.75.
    const float elapsed = time * 2.75f;
    if (elapsed < 1.0f)
        return elapsed * elapsed;
    float start = 1.0f;
    float halfHop = 0.5f;
    // Finds the hop under way: 2.2 lies past the first, so start becomes 2 and halfHop 0.25, and
    // the result is 0.94.
    for (int hop = 1; hop < 3 && elapsed > start + 2.0f * halfHop; ++hop) {
        start += 2.0f * halfHop;
        halfHop /= 2.0f;
    }
    const float fromPeak = elapsed - start - halfHop;
    // A parabola that is 1 at both ends of the hop and 1 - halfHop * halfHop in the middle.
    return 1.0f + fromPeak * fromPeak - halfHop * halfHop;
}

float Elastic(float time) {
    constexpr float kPeriod = 0.3f;
    // Still about 1.0005 at time 1, so the exact end comes from the early return in Eased.
    return 1.0f - std::exp2(-10.0f * time) * std::cos(2.0f * kPi * time / kPeriod);
}

} // namespace

float Eased(Ease ease, float time) {
    if (time >= 1.0f)
        return 1.0f;
    if (time <= 0.0f)
        return 0.0f;
    const float left = 1.0f - time;
    switch (ease) {
    case Ease::Linear:
        return time;
    case Ease::Step:
        // The jump to 1 is made by the test for time 1 above.
        return 0.0f;
    case Ease::Smooth:
        return time * time * (3.0f - 2.0f * time);
    case Ease::InQuad:
        return time * time;
    case Ease::OutQuad:
        return 1.0f - left * left;
    case Ease::InCubic:
        return time * time * time;
    case Ease::OutCubic:
        return 1.0f - left * left * left;
    case Ease::InQuart:
        return time * time * time * time;
    case Ease::OutQuart:
        return 1.0f - left * left * left * left;
    case Ease::InBack:
        return Back(time);
    case Ease::OutBack:
        // Passes 1 before settling: about 1.088 at half time.
        return 1.0f - Back(left);
    case Ease::OutBounce:
        return Bounce(time);
    case Ease::OutElastic:
        return Elastic(time);
    }
    return time;
}

std::optional<Ease> EaseNamed(std::string_view name) {
    for (const auto& [known, ease] : kNames)
        if (known == name)
            return ease;
    return std::nullopt;
}

} // namespace plink
