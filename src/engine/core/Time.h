#pragma once

#include <cstdint>

namespace plink {

// Game time: the sum of the frames that have run. For the date and for absences see Clock.
class Time {
public:
    static constexpr float kFixedStepSeconds = 0.02f;
    static constexpr float kMaxFrameSeconds = 0.25f;

    // Seconds that this frame covers; inside a fixed step, the length of that step.
    static float Delta();
    static double SinceStart();
    static std::int64_t FrameCount();
};

} // namespace plink
