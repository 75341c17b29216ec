#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RunningSet.h"

namespace plink {

// The ears for sources that have a range; put it on the camera. The one enabled last counts, and without any the ears
// are at the origin, facing forward.
class AudioListener : public Component {
public:
    void OnEnable() override { RunningSet<AudioListener>::Join(this); }
    void OnDisable() override { RunningSet<AudioListener>::Leave(this); }
};

} // namespace plink
