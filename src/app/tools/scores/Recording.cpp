/*
 * Gathers samples in memory, works on them in place and writes them as a 16-bit wave file. Add
 * mixes sound in; the offset is then taken out, the end is either wrapped or trimmed, and the
 * level is set. WriteWave comes after SetLevel, which keeps the peaks inside the range that a
 * 16-bit sample can hold.
 */
#include "Recording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace plink {
namespace {

constexpr float kHighestPeak = 0.89f;
constexpr float kInaudibleShareOfPeak = 0.006f;
constexpr float kOffsetRadiansPerSecond = 100.0f;
constexpr double kTailFadeSeconds = 0.03;
constexpr double kLoudnessWindowSeconds = 0.1;

void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(char(value >> 8 * i));
}

} // namespace

void Recording::Add(std::size_t frame, float left, float right) {
    if (frame >= Frames())
        m_Samples.resize((frame + 1) * m_Channels);
    if (m_Channels == 1) {
        m_Samples[frame] += (left + right) / 2.0f;
    } else {
        m_Samples[2 * frame] += left;
        m_Samples[2 * frame + 1] += right;
    }
}

void Recording::RemoveOffset() {
    // 100 radians a second are about 16 Hz, below what is heard as a tone. At a rate of 32000 the
    // offset moves by 1/320 of the remaining sample at each frame.
    const float followRate = kOffsetRadiansPerSecond / float(m_Rate);
    std::vector<float> offsets(m_Channels);
    for (std::size_t i = 0; i < m_Samples.size(); ++i) {
        float& offset = offsets[i % m_Channels];
        m_Samples[i] -= offset;
        offset += m_Samples[i] * followRate;
    }
}

void Recording::WrapAt(double seconds) {
    // Rounding to whole frames before counting channels keeps left on left and right on right. In
    // mono with a length of 4, samples 4 and 8 both land on 0, so a long tail goes round more than
    // once. A recording that is too short is filled up with silence.
    const std::size_t length = std::size_t(std::lround(seconds * m_Rate)) * m_Channels;
    for (std::size_t i = length; i < m_Samples.size(); ++i)
        m_Samples[i % length] += m_Samples[i];
    m_Samples.resize(length);
}

void Recording::TrimTail() {
    const float threshold = Peak() * kInaudibleShareOfPeak;
    const auto lastHeard = std::find_if(m_Samples.rbegin(), m_Samples.rend(),
                                        [threshold](float sample) { return std::abs(sample) > threshold; });
    const std::size_t fadeFrames = std::size_t(kTailFadeSeconds * m_Rate);
    // The distance from the end counts the samples up to the last one heard. The fade is added
    // after them, so it does not eat into the audible part; where the sound stops sooner, the
    // resize adds zeros.
    m_Samples.resize(((m_Samples.rend() - lastHeard) / m_Channels + fadeFrames) * m_Channels);
    const std::size_t fade = fadeFrames * m_Channels;
    for (std::size_t i = 0; i < fade; ++i)
        m_Samples[m_Samples.size() - 1 - i] *= float(i) / float(fade);
}

float Recording::Peak() const {
    float peak = 0.0f;
    for (const float sample : m_Samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

float Recording::Loudness() const {
    const std::size_t window = std::size_t(kLoudnessWindowSeconds * m_Rate) * m_Channels;
    double energy = 0.0, highest = 0.0;
    for (std::size_t i = 0; i < m_Samples.size(); ++i) {
        // The sum slides along with the window: the new sample enters and the one a window ago
        // leaves. A sound shorter than the window is still divided by the whole of it, and so
        // counts as quieter.
        const double entering = m_Samples[i], leaving = i >= window ? m_Samples[i - window] : 0.0f;
        energy += entering * entering - leaving * leaving;
        highest = std::max(highest, energy);
    }
    return float(std::sqrt(highest / double(window)));
}

void Recording::SetLevel(float decibels) {
    constexpr float kSilence = 1e-4f;
    const float peak = Peak();
    if (!(peak > kSilence))
        throw std::runtime_error("the sound is silent");
    // The smaller gain wins. For -20 decibels, a loudness of 0.05 asks for 0.1 / 0.05 = 2, but a
    // peak of 0.5 allows only 0.89 / 0.5 = 1.78.
    const float gain = std::min(std::pow(10.0f, decibels / 20.0f) / Loudness(), kHighestPeak / peak);
    for (float& sample : m_Samples)
        sample *= gain;
}

void Recording::WriteWave(const std::filesystem::path& file) const {
    constexpr int kSampleBytes = 2, kFormatBytes = 16, kPcmFormat = 1, kHeaderBytesAfterSize = 36;
    const std::size_t dataBytes = m_Samples.size() * kSampleBytes;
    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderBytesAfterSize + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatBytes, 4);
    AppendLittleEndian(bytes, kPcmFormat, 2);
    AppendLittleEndian(bytes, m_Channels, 2);
    AppendLittleEndian(bytes, m_Rate, 4);
    AppendLittleEndian(bytes, m_Rate * m_Channels * kSampleBytes, 4);
    AppendLittleEndian(bytes, m_Channels * kSampleBytes, 2);
    AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    // The cast to unsigned keeps the two's complement bits of a negative sample: -1 becomes
    // -32767, written as 01 80.
    for (const float sample : m_Samples)
        AppendLittleEndian(bytes, std::uint16_t(std::lround(sample * INT16_MAX)), kSampleBytes);
    // Flushing before the test brings out errors that would otherwise wait in the buffer.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace plink
