#include "Sweeps.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace plink {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Brings a sweep of gain 1 to about the loudness of one note of the sound font.
constexpr float kFullGain = 0.1f;
// Every sweep begins and ends with a ramp this long, so that it never clicks.
constexpr float kEdgeSeconds = 0.003f;

float ValueAt(const std::vector<float>& points, float share) {
    const float place = share * float(points.size() - 1);
    const std::size_t before = std::size_t(place);
    return std::lerp(points[before], points[std::min(before + 1, points.size() - 1)], place - float(before));
}

// A state-variable filter, which stays stable while its centre moves.
class BandPass {
public:
    // The centre is a share of the sample rate.
    float Filter(float input, float centre, float sharpness) {
        constexpr float kHighestCentre = 0.45f;
        const float tuning = std::tan(kPi * std::min(centre, kHighestCentre));
        const float band = (m_Band + tuning * (input - m_Low)) / (1.0f + tuning * (tuning + 1.0f / sharpness));
        m_Low += 2.0f * tuning * band;
        m_Band = 2.0f * band - m_Band;
        return band / std::sqrt(sharpness);
    }

private:
    float m_Band = 0.0f;
    float m_Low = 0.0f;
};

float Oscillate(Score::Sweep::Wave wave, float phase, std::minstd_rand& chance) {
    switch (wave) {
    case Score::Sweep::Wave::Sine:
        return std::sin(2.0f * kPi * phase);
    case Score::Sweep::Wave::Saw:
        return 2.0f * phase - 1.0f;
    case Score::Sweep::Wave::Noise:
        return 2.0f * float(chance()) / float(std::minstd_rand::max()) - 1.0f;
    }
    return 0.0f;
}

void PlaySweep(const Score::Sweep& sweep, float start, std::minstd_rand& chance, Recording& recording) {
    const float rate = float(recording.Rate());
    // Two in a row, or noise would keep a hiss far above its band.
    BandPass filters[2];
    float phase = 0.0f;
    for (std::size_t frame = 0; frame < std::size_t(sweep.seconds * rate); ++frame) {
        const float time = float(frame) / rate;
        const float share = time / sweep.seconds;
        float sample = Oscillate(sweep.wave, phase, chance);
        phase += ValueAt(sweep.hertz, share) / rate;
        phase -= std::floor(phase);
        if (!sweep.band.empty())
            for (BandPass& filter : filters)
                sample = filter.Filter(sample, ValueAt(sweep.band, share) / rate, sweep.sharpness);

        sample *= kFullGain * ValueAt(sweep.gain, share);
        sample *= std::min(1.0f, std::min(time, sweep.seconds - time) / kEdgeSeconds);
        if (sweep.decaySeconds > 0.0f)
            sample *= std::exp(-time / sweep.decaySeconds);
        recording.Add(std::size_t(start * rate) + frame, sample, sample);
    }
}

} // namespace

void PlaySweeps(const Score& score, Recording& recording) {
    std::minstd_rand chance;
    for (const Score::Sweep& sweep : score.sweeps)
        for (const float start : sweep.starts)
            PlaySweep(sweep, start, chance, recording);
}

} // namespace plink
