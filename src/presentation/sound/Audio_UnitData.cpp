/*
 * Handles a unit's four sources as a group, for stopping, asking and the base's sound switch.
 */
#include "presentation/sound/Audio_UnitData.h"

#include <algorithm>

namespace plink {

void Audio_UnitData::PlayDeath(const AudioClips& clips) {
    // Idle and move sounds have their own sources, so the death sound would not replace them by
    // itself.
    StopAudioIdleMove();
    StopAudioIdleMoveVO();
    PlaySound(m_AttackDeath_AudioSource, clips);
}

void Audio_UnitData::StopAllAudios() {
    std::ranges::for_each(Sources(), StopAudioSource);
}

bool Audio_UnitData::IsAnyAudioSourcePlaying() const {
    return std::ranges::any_of(Sources(), IsAudioSourcePlaying);
}

std::vector<Audio_Data::Source> Audio_UnitData::Sources() const {
    return {m_AttackDeath_AudioSource, m_AttackDeathVO_AudioSource, m_IdleMove_AudioSource, m_IdleMoveVO_AudioSource};
}

} // namespace plink
