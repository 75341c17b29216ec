/*
 * Plays the notes of a score through a FluidSynth synthesiser and mixes the sound into a
 * recording. Play first has Seat give every voice its channel, then turns the notes into sorted
 * key events, and renders up to the frame of an event before sending it. m_Frame is the place
 * reached in the recording; Play sets it back to 0 and RenderUpTo moves it on.
 */
#include "Orchestra.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace plink {
namespace {

constexpr int kDrumBank = 128;
constexpr int kVolumeControl = 7, kPanControl = 10;
constexpr int kAllChannels = -1;
// No player strikes twice alike.
constexpr int kVelocitySpread = 9;
constexpr float kSilence = 3e-5f;
constexpr int kLongestTailSeconds = 8;

// A velocity of 0 ends the note.
struct KeyEvent {
    // The order of these fields is the sort order. As the velocity comes right after the frame, a
    // key is let go before it is struck again on the same frame.
    std::size_t frame;
    int velocity;
    int channel;
    int key;

    auto operator<=>(const KeyEvent&) const = default; // NOLINT(modernize-use-nullptr): compares no pointer
};

std::vector<KeyEvent> EventsOf(const Score& score) {
    std::minstd_rand chance;
    std::vector<KeyEvent> events;
    for (const Score::Note& note : score.notes) {
        // A remainder of 0 to 8, less 4, changes the velocity by -4 to 4. The generator starts
        // from its default seed, so the same score gets the same changes on each run.
        const int velocity = note.velocity + int(chance() % kVelocitySpread) - kVelocitySpread / 2;
        events.push_back({std::size_t(note.start * score.rate), velocity, note.voice, note.key});
        events.push_back({std::size_t((note.start + note.seconds) * score.rate), 0, note.voice, note.key});
    }
    std::ranges::sort(events);
    return events;
}

} // namespace

Orchestra::Orchestra(const std::filesystem::path& soundFont, int rate)
    : m_Settings(new_fluid_settings(), delete_fluid_settings), m_Synth(nullptr, delete_fluid_synth) {
    fluid_settings_t* settings = m_Settings.get();
    fluid_settings_setnum(settings, "synth.sample-rate", rate);
    fluid_settings_setnum(settings, "synth.gain", 1.0);
    // Samples are then loaded when Seat selects a program, not all together with the font.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setnum(settings, "synth.reverb.room-size", 0.55);
    fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings, "synth.reverb.width", 0.9);
    m_Synth.reset(new_fluid_synth(settings));
    // A synth that could not be made counts as a font that failed to load, so one test covers
    // both.
    m_Font = m_Synth ? fluid_synth_sfload(m_Synth.get(), soundFont.c_str(), 0) : FLUID_FAILED;
    if (m_Font == FLUID_FAILED)
        throw std::runtime_error("cannot load the sound font " + soundFont.string());
}

void Orchestra::Seat(const Score& score) {
    constexpr float kCentre = 64.0f, kPanReach = 63.0f, kFullReverbSend = 1000.0f;
    fluid_synth_t* synth = m_Synth.get();
    // The synth is kept from score to score, so the one before may still be ringing.
    fluid_synth_all_sounds_off(synth, kAllChannels);
    fluid_synth_reverb_on(synth, kAllChannels, score.reverb > 0.0f);
    for (int channel = 0; channel < int(score.voices.size()); ++channel) {
        const Score::Voice& voice = score.voices[channel];
        if (fluid_synth_program_select(synth, channel, m_Font, voice.drums ? kDrumBank : 0, voice.program) != FLUID_OK)
            throw std::runtime_error("there is no instrument for the voice \"" + voice.name + '"');
        fluid_synth_cc(synth, channel, kVolumeControl, voice.volume);
        // A pan of -1, 0 or 1 gives 1, 64 or 127.
        fluid_synth_cc(synth, channel, kPanControl, int(kCentre + voice.pan * kPanReach));
        // The send is counted in tenths of a percent: a reverb of 0.15 gives 150, which is 15%.
        fluid_synth_set_gen(synth, channel, GEN_REVERBSEND, score.reverb * kFullReverbSend);
    }
}

void Orchestra::Play(const Score& score, Recording& recording) {
    Seat(score);
    m_Frame = 0;
    for (const KeyEvent& event : EventsOf(score)) {
        RenderUpTo(event.frame, recording);
        fluid_synth_noteon(m_Synth.get(), event.channel, event.key, event.velocity);
    }
    const std::size_t limit = m_Frame + kLongestTailSeconds * score.rate;
    // Starting at full scale lets the loop run at least once. The tail then comes in quarter
    // seconds, until one of them is silent or the limit is reached.
    float peak = 1.0f;
    while (peak > kSilence && m_Frame < limit)
        peak = RenderUpTo(m_Frame + score.rate / 4, recording);
}

float Orchestra::RenderUpTo(std::size_t frame, Recording& recording) {
    float peak = 0.0f;
    std::array<float, 1024> left, right;
    while (m_Frame < frame) {
        const std::size_t count = std::min(left.size(), frame - m_Frame);
        fluid_synth_write_float(m_Synth.get(), int(count), left.data(), 0, 1, right.data(), 0, 1);
        for (std::size_t i = 0; i < count; ++i) {
            recording.Add(m_Frame++, left[i], right[i]);
            peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
        }
    }
    return peak;
}

} // namespace plink
