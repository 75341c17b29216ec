#pragma once

#include "presentation/sound/Audio_Data.h"

namespace plink {

// The sounds of a troop or a tower: one source for fighting and dying, one for standing and moving, and a voice beside
// each. Every play draws from the list that it is given. AddUnitSounds (ModelSounds.h) sets one up.
class Audio_UnitData : public Audio_Data {
public:
    void PlayAttack(const AudioClips& clips) { PlaySound(m_AttackDeath_AudioSource, clips); }
    void PlayAttackVO(const AudioClips& clips) { PlaySound(m_AttackDeathVO_AudioSource, clips); }
    void PlayIdle(const AudioClips& clips) { PlaySound(m_IdleMove_AudioSource, clips); }
    void PlayIdleVO(const AudioClips& clips) { PlaySound(m_IdleMoveVO_AudioSource, clips); }
    void PlayMove(const AudioClips& clips) { PlayIdle(clips); }
    void PlayMoveVO(const AudioClips& clips) { PlayIdleVO(clips); }
    // Ends the sounds of standing and moving, even when it has nothing to play.
    void PlayDeath(const AudioClips& clips);
    void PlayDeathVO(const AudioClips& clips) { PlayAttackVO(clips); }

    // These pass over an empty list in silence.
    void PlayAudioAttackDeath(const AudioClips& clips) { Play(m_AttackDeath_AudioSource, clips); }
    void PlayAudioAttackDeathOneShot(const AudioClips& clips) { PlayAudioAttackDeath(clips); }
    void PlayAudioAttackDeathVO(const AudioClips& clips) { Play(m_AttackDeathVO_AudioSource, clips); }
    void PlayAudioIdleMove(const AudioClips& clips) { Play(m_IdleMove_AudioSource, clips); }
    void PlayAudioIdleMoveVO(const AudioClips& clips) { Play(m_IdleMoveVO_AudioSource, clips); }

    void StopAudioAttackDeath() { StopAudioSource(m_AttackDeath_AudioSource); }
    void StopAudioAttackDeathVO() { StopAudioSource(m_AttackDeathVO_AudioSource); }
    void StopAudioIdleMove() { StopAudioSource(m_IdleMove_AudioSource); }
    void StopAudioIdleMoveVO() { StopAudioSource(m_IdleMoveVO_AudioSource); }
    void StopAllAudios();

    bool IsAudioAttackDeathPlaying() const { return IsAudioSourcePlaying(m_AttackDeath_AudioSource); }
    bool IsAudioAttackDeathVOPlaying() const { return IsAudioSourcePlaying(m_AttackDeathVO_AudioSource); }
    bool IsAudioIdleMovePlaying() const { return IsAudioSourcePlaying(m_IdleMove_AudioSource); }
    bool IsAudioIdleMoveVOPlaying() const { return IsAudioSourcePlaying(m_IdleMoveVO_AudioSource); }
    bool IsAnyAudioSourcePlaying() const;

    Source m_AttackDeath_AudioSource, m_AttackDeathVO_AudioSource, m_IdleMove_AudioSource, m_IdleMoveVO_AudioSource;
    AudioClips Idle, IdleVO, Move, MoveVO, Attack, AttackVO, SpecialAttack, SpecialAttackVO, Death, DeathVO;

private:
    void Play(const Source& source, const AudioClips& clips) { PlayDirect(source, clips, "Audio_UnitData"); }
    std::vector<Source> Sources() const override;
};

} // namespace plink
