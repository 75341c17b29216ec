/*
 * Turns calls on a source into starts and stops in the engine's one AudioSystem, which keeps the
 * plays, while the source keeps only its settings.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

namespace plink {

using enum AudioSystem::PlayKind;

void AudioSource::PlayDelayed(float seconds) {
    // Limited to the own clip, so that single plays carry on.
    Local<AudioSystem>().Stop(*this, OwnClip);
    Local<AudioSystem>().Start(*this, m_Clip, OwnClip, seconds);
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    Local<AudioSystem>().Start(*this, clip, Single);
}

void AudioSource::Stop() {
    Local<AudioSystem>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return Local<AudioSystem>().IsPlaying(*this);
}

void AudioSource::SetClip(AudioClip clip) {
    // Setting the same clip again leaves its play running.
    if (clip != m_Clip)
        Local<AudioSystem>().Stop(*this, OwnClip);
    m_Clip = std::move(clip);
}

void AudioSource::SetPitch(float pitch) {
    // The lower bound keeps a play moving forward, so that one without looping reaches its end.
    constexpr float kLowest = 0.1f, kHighest = 4.0f;
    m_Pitch = std::clamp(pitch, kLowest, kHighest);
}

void AudioSource::OnEnable() {
    if (m_PlayOnEnable)
        Play();
}

} // namespace plink
