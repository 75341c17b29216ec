/*
 * Measures captured sound held as interleaved stereo floats: for frame n, sample 2n is left and 2n
 * + 1 is right. Take fills a Mix from Audio's capture and the measures read only that, while
 * AudibleClips asks Audio directly. Level and StrengthAt divide by the length, so they need a
 * capture that is not empty.
 */
#include "support/Mix.h"

#include "engine/audio/Audio.h"

#include <algorithm>
#include <complex>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace plink {

Mix Mix::Take() {
    Mix mix;
    mix.m_Samples = Audio::TakeCapture();
    return mix;
}

std::vector<std::string> Mix::AudibleClips() {
    std::vector<std::string> clips;
    for (const Audio::Play& play : Audio::Plays())
        if (play.gain > 0.0f)
            clips.push_back(play.clip);
    // A clip that plays twice is listed twice.
    std::ranges::sort(clips);
    return clips;
}

float Mix::Peak() const {
    float peak = 0.0f;
    for (const float sample : m_Samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

float Mix::Level(Side side) const {
    double energy = 0.0;
    for (std::size_t i = std::size_t(side); i < m_Samples.size(); i += 2)
        energy += m_Samples[i] * m_Samples[i];
    // The size counts both channels, hence the 2: left samples 0.6 and 0.8 among 4 give 2 * 1.0 /
    // 4, a level of about 0.71.
    return float(std::sqrt(2.0 * energy / double(m_Samples.size())));
}

// Correlates the left channel with a turning unit vector. A sine of amplitude A at this frequency
// sums to about A * frames / 2, which the final factor undoes; other frequencies largely cancel
// out over a long capture.
float Mix::StrengthAt(float hertz) const {
    const double radiansPerFrame = 2.0 * std::numbers::pi * hertz / Audio::kLoopbackRate;
    const std::size_t frames = m_Samples.size() / 2;
    std::complex<double> sum;
    for (std::size_t frame = 0; frame < frames; ++frame)
        sum += double(m_Samples[2 * frame]) * std::polar(1.0, radiansPerFrame * double(frame));
    return float(2.0 * std::abs(sum) / double(frames));
}

bool Mix::SaveWav(const std::string& path) const {
    // The extended form of the format block, with the frame count that a file of floats carries.
    constexpr std::uint16_t kFloatFormat = 3, kChannels = 2, kBitsPerSample = 32;
    constexpr std::uint32_t kBytesPerFrame = kChannels * kBitsPerSample / 8;
    constexpr std::uint32_t kFormatBytes = 18, kFactBytes = 4;
    const auto dataBytes = std::uint32_t(m_Samples.size() * sizeof(float));
    std::ofstream file(path, std::ios::binary);
    // Writes as many bytes as the argument's type has, so the exact integer types below are part
    // of the format.
    const auto put = [&file](auto value) { file.write(reinterpret_cast<const char*>(&value), sizeof value); };
    file.write("RIFF", 4);
    // Counts all that follows this field, 50 bytes and the data: 2 frames are 16 bytes, which
    // gives 66.
    put(std::uint32_t(4 + (8 + kFormatBytes) + (8 + kFactBytes) + (8 + dataBytes)));
    file.write("WAVEfmt ", 8);
    put(kFormatBytes);
    put(kFloatFormat);
    put(kChannels);
    put(std::uint32_t(Audio::kLoopbackRate));
    put(std::uint32_t(Audio::kLoopbackRate * kBytesPerFrame));
    put(std::uint16_t(kBytesPerFrame));
    put(kBitsPerSample);
    // The length of the empty extension, the last 2 of the 18 format bytes.
    put(std::uint16_t(0));
    file.write("fact", 4);
    put(kFactBytes);
    put(std::uint32_t(m_Samples.size() / kChannels));
    file.write("data", 4);
    put(dataBytes);
    file.write(reinterpret_cast<const char*>(m_Samples.data()), std::streamsize(dataBytes));
    return bool(file);
}

} // namespace plink
