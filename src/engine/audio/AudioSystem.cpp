/*
 * Keeps each play as a voice whose position advances in game time, and lends device channels to
 * those that can be heard. At the end of a frame that is not paused, voices without a source go
 * first, the rest are routed to channels, the device commits, and then the positions advance and
 * ended voices are removed. As the position does not depend on the device, a voice that lost its
 * channel can come back at the right place.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>

namespace plink {
namespace {

// A crowd of placed sounds must leave room for the music and the cues.
constexpr std::size_t kChannelsKeptFromPlacedSounds = AudioDevice::kChannelCount / 2;

struct Heard {
    float gain;
    float pan = 0.0f;
};

Heard Hear(const AudioSource& source) {
    const float gain = source.IsMuted() ? 0.0f : source.Volume() * AudioMixer::VolumeOf(source.Group());
    const std::optional<AudioSource::Range>& range = source.GetRange();
    if (!range)
        return {gain};

    const auto listeners = RunningSet<AudioListener>::All();
    const SceneObject* ears = listeners.empty() ? nullptr : &listeners.back()->Owner();
    const Vec3 offset = source.Owner().Position() - (ears ? ears->Position() : Vec3(0.0f));
    // With a range from 1 to 20, a source 10.5 away has a falloff of 0.5.
    const float falloff = 1.0f - InverseLerp(range->nearDistance, range->farDistance, glm::length(offset));
    // The pan is the sideways part of the direction to the source. Straight ahead, behind or at
    // the very place of the ears it is 0.
    return {gain * falloff, glm::dot(Normalized(offset), ears ? ears->Right() : kRight)};
}

} // namespace

bool AudioSystem::Voice::IsLooping() const {
    return kind == PlayKind::OwnClip && source->IsLooping();
}

bool AudioSystem::Voice::HasEnded() const {
    return position >= sound->Seconds();
}

void AudioSystem::Start(AudioSource& source, const AudioClip& clip, PlayKind kind, float delaySeconds) {
    if (!clip || !source.IsEnabled() || !source.Owner().IsActive())
        return;
    if (const Sound* sound = Local<SoundLibrary>().Find(clip.Name()))
        m_Voices.push_back({source, sound, kind, source.Pitch(), delaySeconds});
    else
        Log::Error(fmt::format("[Audio] No score defines the sound \"{}\"", clip.Name()));
}

template <class Predicate>
void AudioSystem::StopIf(Predicate shouldStop) {
    // Channels are given back before the voices are erased, as erasing alone would not do it. The
    // predicate runs twice on a voice and must give the same answer both times.
    for (Voice& voice : m_Voices)
        if (shouldStop(voice))
            Silence(voice);
    std::erase_if(m_Voices, shouldStop);
}

void AudioSystem::Stop(const AudioSource& source, std::optional<PlayKind> kind) {
    StopIf([&](const Voice& voice) { return voice.source.Get() == &source && (!kind || voice.kind == kind); });
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(m_Voices, [&](const Voice& voice) { return voice.source.Get() == &source; });
}

std::vector<Audio::Play> AudioSystem::Plays() const {
    std::vector<Audio::Play> plays;
    // A voice can outlive its source until the next end of frame. Muted and waiting plays are
    // listed too.
    for (const Voice& voice : m_Voices)
        if (voice.source)
            plays.push_back({voice.sound->name, voice.pitch, Hear(*voice.source).gain});
    return plays;
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    // The channels belong to the outgoing device. Without them, Route starts each audible voice on
    // the new device from its present position.
    for (Voice& voice : m_Voices)
        voice.channel.reset();
    m_Device = std::move(device);
}

void AudioSystem::OnEndFrame() {
    if (m_Paused)
        return;
    // Must come first, because Route and Advance reach through the source.
    StopIf([](const Voice& voice) { return !voice.source; });
    if (m_Device) {
        for (Voice& voice : m_Voices)
            Route(voice);
        // Comes before Advance, so that a new channel starts from the position at which this
        // frame's time begins.
        m_Device->Commit(Time::Delta());
    }
    for (Voice& voice : m_Voices)
        Advance(voice, Time::Delta());
    // A plain erase, not StopIf, which would cut the channels that Advance has just let ring.
    std::erase_if(m_Voices, [](const Voice& voice) { return voice.HasEnded(); });
}

void AudioSystem::OnPause(bool paused) {
    m_Paused = paused;
    if (m_Device)
        m_Device->SetPaused(paused);
}

void AudioSystem::Route(Voice& voice) {
    const Heard heard = Hear(*voice.source);
    if (heard.gain <= 0.0f || voice.delaySeconds > 0.0f) {
        Silence(voice);
        return;
    }
    // Of 64 channels, a placed sound takes one only while more than 32 are free. A voice that gets
    // none tries again next frame.
    if (!voice.channel && (!voice.source->GetRange() || m_Device->FreeChannels() > kChannelsKeptFromPlacedSounds))
        voice.channel = m_Device->Start(*voice.sound, voice.pitch, voice.position);
    if (voice.channel)
        m_Device->Shape(*voice.channel, heard.gain, heard.pan, voice.IsLooping());
}

void AudioSystem::Advance(Voice& voice, float seconds) {
    // Time left over when the delay runs out is not carried into the position; the sound begins in
    // the next frame.
    if (voice.delaySeconds > 0.0f) {
        voice.delaySeconds -= seconds;
        return;
    }
    voice.position += double(seconds) * voice.pitch;
    // Wrapping keeps the overshoot: in a loop of 3 seconds, 3.25 becomes 0.25. A looping voice
    // therefore never counts as ended.
    if (voice.IsLooping())
        voice.position = std::fmod(voice.position, voice.sound->Seconds());
    // The device runs on its own clock and may be a little behind.
    if (voice.HasEnded() && voice.channel)
        m_Device->LetRing(*voice.channel);
}

void AudioSystem::Silence(Voice& voice) {
    // Voices hold channels of the present device only, so there is a device whenever there is a
    // channel.
    if (voice.channel)
        m_Device->Cut(*voice.channel);
    voice.channel.reset();
}

} // namespace plink
