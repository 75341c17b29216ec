#pragma once

#include <filesystem>
#include <vector>

namespace plink {

// Samples from -1 to 1, channel by channel within each frame, and the steps that make them ready to ship.
class Recording {
public:
    Recording(int rate, int channels) : m_Rate(rate), m_Channels(channels) {}

    int Rate() const { return m_Rate; }
    int Channels() const { return m_Channels; }
    std::size_t Frames() const { return m_Samples.size() / m_Channels; }

    // Mixes into a frame, growing to hold it.
    void Add(std::size_t frame, float left, float right);
    // Some instruments sit off centre, which would thump when their sound starts or stops.
    void RemoveOffset();
    // Lays whatever follows that time over the beginning, so that the end leads into it.
    void WrapAt(double seconds);
    // Cuts off the tail that nobody would hear, with a fade.
    void TrimTail();
    // Brings the loudest tenth of a second to that level in decibels, or as near as the peaks allow. Throws on silence.
    void SetLevel(float decibels);
    void WriteWave(const std::filesystem::path& file) const;

private:
    float Peak() const;
    float Loudness() const;

    int m_Rate;
    int m_Channels;
    std::vector<float> m_Samples;
};

} // namespace plink
