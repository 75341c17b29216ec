#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace plink {

// Plays its own clip, and any number of single plays on top of it. Volume, mute, Stop and IsPlaying cover both; a play
// keeps the pitch that it started with. Plays run in game time, whether or not there is a sound device. A source that
// is disabled or hidden stops, and starts nothing.
class AudioSource : public Component {
public:
    // Full volume up to the near distance from the listener, falling evenly to silence at the far one.
    struct Range {
        float nearDistance = 1.0f;
        float farDistance = 20.0f;
    };

    // Starts the own clip from its beginning, in place of what that was playing. A clip that is not shipped is an
    // error.
    void Play() { PlayDelayed(0.0f); }
    // The source counts as playing while it waits.
    void PlayDelayed(float seconds);
    void PlayOneShot(const AudioClip& clip);
    void Stop();
    bool IsPlaying() const;

    // Another clip than the present one ends that one's play.
    void SetClip(AudioClip clip);
    const AudioClip& Clip() const { return m_Clip; }
    // Clamped to 0..1.
    void SetVolume(float volume) { m_Volume = Clamp01(volume); }
    float Volume() const { return m_Volume; }
    // A factor on speed and pitch together, for the plays to come.
    void SetPitch(float pitch);
    float Pitch() const { return m_Pitch; }
    void SetMuted(bool muted) { m_Muted = muted; }
    bool IsMuted() const { return m_Muted; }
    // For the own clip only.
    void SetLooping(bool looping) { m_Looping = looping; }
    bool IsLooping() const { return m_Looping; }
    // See AudioMixer.
    void SetGroup(std::string group) { m_Group = std::move(group); }
    const std::string& Group() const { return m_Group; }
    // Makes it sound from its object's place. Without a range it is heard the same everywhere.
    void SetRange(std::optional<Range> range) { m_Range = range; }
    const std::optional<Range>& GetRange() const { return m_Range; }
    // Makes it start its own clip whenever it begins to run.
    void SetPlayOnEnable(bool play) { m_PlayOnEnable = play; }

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    AudioClip m_Clip;
    std::string m_Group;
    std::optional<Range> m_Range;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    bool m_Muted = false;
    bool m_Looping = false;
    bool m_PlayOnEnable = false;
};

} // namespace plink
