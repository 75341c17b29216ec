#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Local.h"
#include "engine/scene/Handle.h"

namespace plink {

class AudioClip;
class AudioSource;

// Keeps every play that is under way, in game time, and has the device, if there is one, sound those that can be heard.
// A play that is muted or out of earshot holds no channel and no samples.
class AudioSystem : public System {
public:
    enum class PlayKind { OwnClip, Single };

    void Start(AudioSource& source, const AudioClip& clip, PlayKind kind, float delaySeconds = 0.0f);
    // Without a kind, all of the source's plays.
    void Stop(const AudioSource& source, std::optional<PlayKind> kind = {});
    bool IsPlaying(const AudioSource& source) const;
    std::vector<Audio::Play> Plays() const;

    // One device can be open at a time: set none before opening another.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice* Device() const { return m_Device.get(); }

    void OnEndFrame() override;
    void OnPause(bool paused) override;

private:
    struct Voice {
        Handle<AudioSource> source;
        const Sound* sound;
        PlayKind kind;
        float pitch;
        float delaySeconds;
        double position = 0.0;
        std::optional<AudioDevice::Channel> channel;

        bool IsLooping() const;
        bool HasEnded() const;
    };

    void Route(Voice& voice);
    void Advance(Voice& voice, float seconds);
    void Silence(Voice& voice);
    template <class Predicate>
    void StopIf(Predicate shouldStop);

    std::vector<Voice> m_Voices;
    std::unique_ptr<AudioDevice> m_Device;
    bool m_Paused = false;
};

} // namespace plink
