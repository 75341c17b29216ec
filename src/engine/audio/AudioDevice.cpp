/*
 * Plays sounds through OpenAL on a fixed set of sources, one to a slot. Start claims a free slot
 * and prepares its source, Shape sets how it sounds, and Commit, called with the time that has
 * passed, sets it playing. LetRing and Cut give a channel up, but its slot becomes free only in a
 * later Commit. Sample buffers are shared between slots that play the same sound. On a loopback
 * device, Commit also mixes the sound that belongs to the elapsed time.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundLibrary.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

namespace plink {
namespace {

// A change of gain is spread over the device's next block of samples, which takes no longer than this.
constexpr float kFadeSeconds = 0.05f;
// OpenAL limits a source to a gain of 1 unless its maximum is raised.
constexpr float kHighestGain = 4.0f;
// Longer sounds lose their buffer once no slot uses them. A minute of 16-bit stereo at 44100 Hz
// takes about 10.6 MB.
constexpr double kLongSoundSeconds = 5.0;
// A full pan stays short of the loudspeaker, so that the other ear still hears something.
constexpr float kPanWidth = 0.5f;
// The library lists its resamplers from coarse to fine. This is the first that keeps a pitched cue free of aliasing.
constexpr int kBandLimitedResampler = 3;

} // namespace

// The order of the members matters: the context is destroyed first, and the device it belongs to
// is closed after it.
struct AudioDevice::Context {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
    bool loopback = false;
};

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    auto context = std::make_unique<Context>();
    context->device.reset(alcOpenDevice(nullptr));
    return Open(std::move(context), {});
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    auto context = std::make_unique<Context>();
    context->device.reset(alcLoopbackOpenDeviceSOFT(nullptr));
    context->loopback = true;
    return Open(std::move(context), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY, Audio::kLoopbackRate});
}

std::unique_ptr<AudioDevice> AudioDevice::Open(std::unique_ptr<Context> context, std::vector<int> attributes) {
    if (!context->device)
        return nullptr;
    // The list is read in pairs up to the closing 0, so further attributes must go before that.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    context->context.reset(alcCreateContext(context->device.get(), attributes.data()));
    if (!context->context || !alcMakeContextCurrent(context->context.get()))
        return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(context)));
}

AudioDevice::AudioDevice(std::unique_ptr<Context> context) : m_Context(std::move(context)), m_Slots(kChannelCount) {
    // Gain comes from Shape alone; a source's position then decides only its direction.
    alDistanceModel(AL_NONE);
    const int resampler = std::min(kBandLimitedResampler, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1);
    for (Slot& slot : m_Slots) {
        alGenSources(1, &slot.source);
        alSourcef(slot.source, AL_MAX_GAIN, kHighestGain);
        alSourcei(slot.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcei(slot.source, AL_SOURCE_RESAMPLER_SOFT, resampler);
    }
}

AudioDevice::~AudioDevice() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // holds.
    for (const Slot& slot : m_Slots)
        alDeleteSources(1, &slot.source);
    for (const auto& [sound, buffer] : m_Buffers)
        alDeleteBuffers(1, &buffer);
    // A context must not be current when it is destroyed, which happens right after this, along
    // with the members.
    alcMakeContextCurrent(nullptr);
}

std::size_t AudioDevice::FreeChannels() const {
    return std::ranges::count(m_Slots, Use::Free, &Slot::use);
}

// Reads the samples on first use and keeps them under the sound's address, so a Sound must not
// move while its buffer exists. OpenAL copies the data, so the string can go.
unsigned AudioDevice::BufferOf(const Sound& sound) {
    const auto [entry, isNew] = m_Buffers.try_emplace(&sound);
    if (isNew) {
        const std::string samples = sound.ReadSamples();
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     ALsizei(samples.size()), sound.rate);
    }
    return entry->second;
}

std::optional<AudioDevice::Channel> AudioDevice::Start(const Sound& sound, float pitch, double fromSeconds) {
    const auto slot = std::ranges::find(m_Slots, Use::Free, &Slot::use);
    if (slot == m_Slots.end())
        return std::nullopt;
    *slot = {slot->source, Use::Starting, &sound};
    alSourcei(slot->source, AL_BUFFER, ALint(BufferOf(sound)));
    // Stereo goes straight to the left and right outputs, so Shape's pan has no effect on it.
    alSourcei(slot->source, AL_DIRECT_CHANNELS_SOFT, sound.channels == 2);
    alSourcei(slot->source, AL_SAMPLE_OFFSET, ALint(fromSeconds * sound.rate));
    alSourcef(slot->source, AL_PITCH, pitch);
    return Channel(slot - m_Slots.begin());
}

void AudioDevice::Shape(Channel channel, float gain, float pan, bool looping) {
    const ALuint source = m_Slots[channel].source;
    alSourcef(source, AL_GAIN, gain);
    // A full pan of 1 puts the source at (0.5, 0, -1), about 27 degrees to the right of straight
    // ahead.
    alSource3f(source, AL_POSITION, pan * kPanWidth, 0.0f, -1.0f);
    alSourcei(source, AL_LOOPING, looping);
}

// Only for a channel that Commit has already set playing, since one still starting would be freed
// unheard. It must not loop either, or it never stops and keeps its slot.
void AudioDevice::LetRing(Channel channel) {
    m_Slots[channel].use = Use::Ringing;
}

void AudioDevice::Cut(Channel channel) {
    alSourcef(m_Slots[channel].source, AL_GAIN, 0.0f);
    m_Slots[channel].use = Use::Fading;
}

void AudioDevice::Commit(float seconds) {
    for (Slot& slot : m_Slots) {
        if (slot.use == Use::Starting) {
            alSourcePlay(slot.source);
            slot.use = Use::Held;
        } else if (slot.use == Use::Ringing) {
            ALint state = AL_STOPPED;
            alGetSourcei(slot.source, AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING)
                Free(slot);
        } else if (slot.use == Use::Fading) {
            // Tested before the time is added, so the silence set by Cut gets its full time to
            // take effect. With commits of 0.02 seconds, the fourth one frees the slot.
            if (slot.fadedSeconds >= kFadeSeconds)
                Free(slot);
            slot.fadedSeconds += seconds;
        }
    }
    // Comes last so that sounds started in this commit are part of the mix.
    if (m_Context->loopback)
        MixIntoCapture(seconds);
}

void AudioDevice::Free(Slot& slot) {
    const Sound* sound = slot.sound;
    alSourceStop(slot.source);
    alSourcei(slot.source, AL_BUFFER, AL_NONE);
    // Cleared before the count below, or the slot would count itself as a user and the buffer
    // would never be deleted.
    slot = {slot.source};
    if (sound->Seconds() > kLongSoundSeconds && std::ranges::count(m_Slots, sound, &Slot::sound) == 0)
        alDeleteBuffers(1, &m_Buffers.extract(sound).mapped());
}

void AudioDevice::MixIntoCapture(float seconds) {
    // Carries the fraction of a frame over: 0.007 seconds are 308.7 frames, so the first call
    // mixes 308 and the second 309, with 0.4 left. Rounding each call by itself would let sound
    // and time drift apart.
    m_FramesOwed += double(seconds) * Audio::kLoopbackRate;
    const int frames = int(m_FramesOwed);
    m_FramesOwed -= frames;
    const std::size_t start = m_Capture.size();
    m_Capture.resize(start + 2 * frames);
    alcRenderSamplesSOFT(m_Context->device.get(), m_Capture.data() + start, frames);
}

void AudioDevice::SetPaused(bool paused) {
    // A loopback device advances only when Commit mixes, so there is nothing to pause.
    if (m_Context->loopback)
        return;
    if (paused)
        alcDevicePauseSOFT(m_Context->device.get());
    else
        alcDeviceResumeSOFT(m_Context->device.get());
}

} // namespace plink
