/*
 * Starts one drawn clip at creation; the sound switch is read just then, so this component does
 * not react to later changes.
 */
#include "presentation/sound/Audio_ExplosionTrigger.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "presentation/sound/SoundSwitches.h"

namespace plink {

void Audio_ExplosionTrigger::OnCreate() {
    AudioSource* audioSource = Owner().Get<AudioSource>();
    if (!audioSource || !IsSoundSwitchedOn())
        return;
    audioSource->SetClip(DrawClip(audioClips));
    audioSource->Play();
}

} // namespace plink
