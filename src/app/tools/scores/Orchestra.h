#pragma once

#include "Recording.h"
#include "Score.h"

#include <fluidsynth.h>

#include <memory>

namespace plink {

// Plays the notes of scores with FluidSynth and a sound font, at one sample rate.
class Orchestra {
public:
    // Throws when the sound font cannot be loaded.
    Orchestra(const std::filesystem::path& soundFont, int rate);

    // Mixes the notes into the recording, until the last of them has died away.
    void Play(const Score& score, Recording& recording);

private:
    void Seat(const Score& score);
    // Gives the highest sample that it rendered.
    float RenderUpTo(std::size_t frame, Recording& recording);

    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> m_Settings;
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> m_Synth;
    int m_Font = 0;
    std::size_t m_Frame = 0;
};

} // namespace plink
