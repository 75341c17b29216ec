/*
 * Answers clip events by name with sounds from the Audio_UnitData that GetInParents finds, and
 * does nothing when there is none. Names it does not know are ignored. Separately, it counts down
 * to the removal of the parent object.
 */
#include "world/raids/BUILD_DEFTOWER_01.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "presentation/sound/Audio_UnitData.h"

namespace plink {

void BUILD_DEFTOWER_01::OnAnimationEvent(std::string_view operation, int) {
    auto* audio = Owner().GetInParents<Audio_UnitData>();
    if (!audio)
        return;
    if (operation == "StartIdleAudio")
        audio->PlayAudioAttackDeath(audio->Idle);
    if (operation == "StartIdleAudio" || operation == "StartIdleVO")
        audio->PlayAudioAttackDeathVO(audio->IdleVO);
    if (operation == "StartMoveAudio")
        audio->PlayAudioAttackDeath(audio->Move);
    if (operation == "StartMoveVO")
        audio->PlayAudioAttackDeathVO(audio->MoveVO);
    if (operation == "StartDeathAudio")
        audio->PlayAudioAttackDeath(audio->Death);
    if (operation == "StartDeathAudio" || operation == "StartDeathVO")
        audio->PlayAudioAttackDeathVO(audio->DeathVO);
}

void BUILD_DEFTOWER_01::OnFrame() {
    // The seconds are taken off before the test, so a duration of 0 removes the parent on the
    // first flagged frame.
    if (m_ToBeDestroyed && (m_DespawnDuration -= Time::Delta()) <= 0.0f)
        Owner().Parent()->Destroy();
}

} // namespace plink
