#pragma once

#include "engine/scene/Component.h"

namespace plink {

class Animator;
class MeshRenderer;

// Scrolls a model's caterpillar tracks while its animator is in the state "Walk".
class Troop_Tiko_Tread : public Component {
public:
    Handle<MeshRenderer> rend;
    float scrollMultiplierU = 0.0f, scrollMultiplierV = 0.0f;

private:
    void OnStart() override;
    void OnAfterAnimation() override;

    Handle<Animator> animator;
};

} // namespace plink
