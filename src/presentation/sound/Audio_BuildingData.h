/*
 * Routes each of a building's sounds to one of three sources, where a new sound replaces the one
 * before it. Sounds on different sources can overlap, so a voice may speak over an effect. The
 * named plays use the building's own lists and report an empty one, while the PlayAudio group
 * takes a list from the caller. Both end in PlaySound of the base, which also applies the distance
 * limit.
 */
#pragma once

#include "presentation/sound/Audio_Data.h"

namespace plink {

// The sounds of a building: one source for changes of mood, hits and completion, one for the sound of its present mood,
// and one for voices. AddBuildingSounds (ModelSounds.h) sets one up.
class Audio_BuildingData : public Audio_Data {
public:
    void PlayCalmIdleSFX() { PlaySound(m_CalmAlert_AudioSource, CalmIdle); }
    void PlayCalmVO() { PlaySound(m_AllVO_AudioSource, CalmVO); }
    void PlayCalmToAlertSFX() { PlaySound(m_CalmToAlert_AudioSource, CalmToAlert); }
    void PlayCalmToAlertVO() { PlaySound(m_AllVO_AudioSource, CalmToAlertVO); }
    // Shares its source with CalmIdle, so starting one mood's sound ends the other's.
    void PlayAlertIdleSFX() { PlaySound(m_CalmAlert_AudioSource, AlertIdle); }
    void AlertToCalmSFX() { PlaySound(m_CalmToAlert_AudioSource, AlertToCalm); }
    void PlayAlertToCalmVO() { PlaySound(m_AllVO_AudioSource, AlertToCalmVO); }
    void PlayDestroySFX() { PlaySound(m_CalmToAlert_AudioSource, Destruction); }
    void PlayDestroyVO() { PlaySound(m_AllVO_AudioSource, DestructionVO); }
    // Cuts off a change of mood that is still sounding, as both use the same source.
    void PlayHitSFX() { PlaySound(m_CalmToAlert_AudioSource, Hit); }
    void PlayHitVO() { PlaySound(m_AllVO_AudioSource, HitVO); }
    void PlayComplete() { PlaySound(m_CalmToAlert_AudioSource, Complete); }

    // These pass over an empty list in silence.
    void PlayAudioCalmToAlert(const AudioClips& clips) { Play(m_CalmToAlert_AudioSource, clips); }
    void PlayAudioCalmAlert(const AudioClips& clips) { Play(m_CalmAlert_AudioSource, clips); }
    void PlayAudioAllVO(const AudioClips& clips) { Play(m_AllVO_AudioSource, clips); }

    // Ends whatever this source plays, be it a change of mood, a hit, the destruction or the
    // completion.
    void StopAudioCalmToAlert() { StopAudioSource(m_CalmToAlert_AudioSource); }
    void StopAudioCalmAlert() { StopAudioSource(m_CalmAlert_AudioSource); }
    void StopAudioAllVO() { StopAudioSource(m_AllVO_AudioSource); }

    bool IsAudioCalmToAlertPlaying() const { return IsAudioSourcePlaying(m_CalmToAlert_AudioSource); }
    bool IsAudioCalmAlertPlaying() const { return IsAudioSourcePlaying(m_CalmAlert_AudioSource); }
    // True for a voice of any occasion; it does not tell which one.
    bool IsAudioAllVOPlaying() const { return IsAudioSourcePlaying(m_AllVO_AudioSource); }

    Source m_CalmToAlert_AudioSource, m_CalmAlert_AudioSource, m_AllVO_AudioSource;
    // Audio_TriggerBuildingSounds reaches these lists through pointers to members, so a renamed
    // list must be renamed in its table too.
    AudioClips CalmIdle, CalmVO, CalmToAlert, CalmToAlertVO, AlertIdle, AlertToCalm, AlertToCalmVO;
    AudioClips Destruction, DestructionVO, Hit, HitVO, Complete;

private:
    void Play(const Source& source, const AudioClips& clips) { PlayDirect(source, clips, "Audio_BuildingData"); }
    // The base switches on and off just the sources named here, so a new source must be added to
    // follow the player's sound switch.
    std::vector<Source> Sources() const override {
        return {m_CalmToAlert_AudioSource, m_CalmAlert_AudioSource, m_AllVO_AudioSource};
    }
};

} // namespace plink
