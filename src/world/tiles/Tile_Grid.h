/*
 * Hands the event's value to the renderer that it finds under its object, but only while enabled,
 * so a change sent while it is disabled is missed.
 */
#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"

namespace plink {

// A grid overlay whose opacity follows GridTransparencyEvent.
class Tile_Grid : public Component {
public:
    void SetTransparency(float newValue) {
        // Without a renderer the change is ignored.
        if (auto* renderer = Owner().GetInChildren<MeshRenderer>())
            renderer->m_Material.SetFloat("_Transparent", newValue);
    }

    void OnEnable() override { GlobalEvents::GridTransparencyEvent.Add(this, &Tile_Grid::SetTransparency); }
    void OnDisable() override { GlobalEvents::GridTransparencyEvent.Remove(this, &Tile_Grid::SetTransparency); }
};

} // namespace plink
