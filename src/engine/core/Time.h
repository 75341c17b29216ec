#pragma once

#include <cstdint>

namespace plink {

// Game time: the sum of the frames that have run. For the date and for absences see Clock.
class Time {
public:
    static constexpr float kFixedStepSeconds = 0.02f;
    // A frame never covers more, so that an absence never arrives as one long frame.
    static constexpr float kMaxFrameSeconds = 0.25f;
    // When the wall clock has moved on by more than this since the frame before, the frames stopped with the window
    // in front: the machine slept, the process was stopped or the disk hung. The engine then tells of a departure at
    // the moment of that frame and of a return now, as if the window had gone to the background, because the game
    // pays and settles absences only on such a return. It is the shortest absence that the game pays for.
    static constexpr double kLongestGapSeconds = 10.0;

    // Seconds that this frame covers; inside a fixed step, the length of that step.
    static float Delta();
    // Seconds of the wall clock since the frame before, which a frame that stalled covers in full, up to
    // kLongestGapSeconds; 0 in the first frame, after a longer gap and when the clock went back. What counts toward
    // a time of the clock, such as a boost's end, or pays by the second, runs on this, so that a stall neither makes it
    // late nor loses its income. What ends inside such a frame takes only the seconds up to its end, and leaves the
    // rest to what comes after it.
    static float ClockDelta();
    static double SinceStart();
    static std::int64_t FrameCount();
};

} // namespace plink
