#pragma once

#include <string>
#include <vector>

namespace plink {

// A stretch of what the loopback device has mixed, and ways to measure it.
class Mix {
public:
    enum class Side { Left, Right };

    // Everything since the last call.
    static Mix Take();
    // The names of the clips that are playing and not silenced, in alphabetical order. Needs no device.
    static std::vector<std::string> AudibleClips();

    float Peak() const;
    // The root of the mean square.
    float Level(Side side = Side::Left) const;
    // The amplitude at one frequency.
    float StrengthAt(float hertz) const;
    // As a stereo WAV file of 32-bit floats, so that a sample beyond full scale stays visible to other tools.
    bool SaveWav(const std::string& path) const;

private:
    std::vector<float> m_Samples;
};

} // namespace plink
