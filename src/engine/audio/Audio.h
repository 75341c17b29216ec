#pragma once

#include <string>
#include <vector>

namespace plink {

// Where the running engine's sound goes: nowhere, until its host opens a device. The device closes with the engine. It
// is paused while the game is in the background or covered, and a limiter keeps its mix from clipping.
class Audio {
public:
    static constexpr int kLoopbackRate = 44100;

    // A play under way, as the mixer sees it.
    struct Play {
        std::string clip;
        float pitch;
        // After the source's volume and mute, its group and its distance.
        float gain;
    };

    // The system's default output. False when there is none: the game then runs silent.
    static bool OpenDevice();
    // A device that mixes each frame's share of sound into memory.
    static bool OpenLoopback();
    // What the loopback device has mixed since the last call, left and right in turn, -1 to 1.
    static std::vector<float> TakeCapture();
    // Oldest first. Needs no device.
    static std::vector<Play> Plays();
};

} // namespace plink
