#pragma once

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"
#include "world/tiles/Tile_DataScript.h"

namespace plink {

// Announces its tile as deployable after a delay, and then removes itself.
class Tile_NewDeploymentTimer : public Component {
public:
    void OnFrame() override {
        m_DeployDelay -= Time::Delta();
        if (m_DeployDelay > 0.0f)
            return;
        if (const auto& tile = Owner().Get<Tile_DataScript>()->m_TileData)
            GlobalEvents::SendTileDeployable(*tile);
        DestroyComponent();
    }

    float m_DeployDelay = 0.0f; // seconds
};

} // namespace plink
