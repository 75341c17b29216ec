#pragma once

#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"

namespace plink {

// Marks a model that belongs to one skin of the island, and goes when that skin does.
class IslandSkinComponent : public Component {
public:
    void HandleIslandSkinDespawn() { Owner().Destroy(); }

    void OnEnable() override {
        GlobalEvents::OnDespawnIslandSkin.Add(this, &IslandSkinComponent::HandleIslandSkinDespawn);
    }
    void OnDisable() override {
        GlobalEvents::OnDespawnIslandSkin.Remove(this, &IslandSkinComponent::HandleIslandSkinDespawn);
    }
};

} // namespace plink
