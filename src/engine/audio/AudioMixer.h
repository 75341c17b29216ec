#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plink {

// The volumes of named groups of sources. A group that is left out is at 1; above that it is amplified.
struct AudioSnapshot {
    struct Level {
        std::string group;
        float volume = 1.0f;
    };

    std::vector<Level> levels;

    float VolumeOf(std::string_view group) const;
};

// Scales every source by the volume of its group, and moves those volumes from snapshot to snapshot in game time.
class AudioMixer {
public:
    // Starts from the present volumes, also in the middle of another transition.
    static void TransitionTo(const AudioSnapshot& snapshot, float seconds);
    static float VolumeOf(std::string_view group);
};

} // namespace plink
