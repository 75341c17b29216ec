#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace plink {

// Lets the player pick a troop or a building for the camera to follow, in picture mode.
class FollowTargetScript : public Component, public PointerListener {
public:
    void FollowThis();

    void OnPointerClick(const PointerEvent&) override { FollowThis(); }
    // Only in picture mode, or while another is followed.
    bool TakesPresses() const override;
};

} // namespace plink
