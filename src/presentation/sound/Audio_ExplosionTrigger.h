#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace plink {

// Plays one of its clips on its object's source as an explosion effect is created, if the sound switch is on.
class Audio_ExplosionTrigger : public Component {
public:
    void OnCreate() override;

    AudioClips audioClips;
};

} // namespace plink
