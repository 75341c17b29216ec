#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace plink {

// How a value travels from one end to the other. "In" starts slowly, "Out" arrives slowly, "Smooth" does both; Step
// jumps on arrival; Back overshoots.
enum class Ease : std::uint8_t {
    Linear,
    Step,
    Smooth,
    InQuad,
    OutQuad,
    InCubic,
    OutCubic,
    InQuart,
    OutQuart,
    InBack,
    OutBack,
    OutBounce,
    OutElastic
};

// The share of the way covered at a share of the time. Exactly 0 up to time 0 and exactly 1 from time 1 on.
float Eased(Ease ease, float time);
// From the name in lower case with a hyphen, such as "out-back".
std::optional<Ease> EaseNamed(std::string_view name);

} // namespace plink
