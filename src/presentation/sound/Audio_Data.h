#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace plink {

class AudioSource;

// The base of the sounds that a model makes where it stands. Its sources follow the player's sound switch, and
// Audio_DataController may keep it quiet when many of its kind are nearer.
class Audio_Data : public Component {
public:
    using Source = Handle<AudioSource>;

    // Joins or leaves the controller's limit; does nothing without a controller.
    void RegisterToAudioDataController(bool value);
    void UpdateDistaneFromListener(const SceneObject& listener);
    // By distance: -1, 0 or 1, and 1 against none.
    int CompareTo(const Audio_Data* other) const;

    // Draws one of the clips and plays it in place of what the source played. Reports a missing source or clip.
    void PlaySound(const Source& source, const AudioClips& clips) const;
    static void StopAudioSource(const Source& source);
    static bool IsAudioSourcePlaying(const Source& source);

    void OnEnable() override;
    void OnStart() override { ApplySoundSwitch(); }
    void OnDisable() override;

    float m_DistanceFromCamera = 0.0f;
    // Blocks the start of new sounds only.
    bool m_CanPlayAudio = true;
    // The model's name.
    std::string m_typeName;

protected:
    // As PlaySound, but a model may well have no clip for the occasion. The class is named in the warning.
    void PlayDirect(const Source& source, const AudioClips& clips, std::string_view className) const;
    virtual std::vector<Source> Sources() const = 0;

private:
    void ApplySoundSwitch();
};

} // namespace plink
