#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace plink {

// Lets the player pick a building up in edit mode, and plays its landing when its place is confirmed.
class Building_InteractionScript : public Component, public PointerListener {
public:
    // A building in the hand is see-through and has no shadow, and touches pass through it to the tiles.
    void SetInHand(bool inHand);
    void HandleBuildingConfirmed();

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;
    bool TakesPresses() const override;

    bool m_IsMovable = true;
    bool m_Interactable = false;

private:
    void PlayLanding();
};

} // namespace plink
