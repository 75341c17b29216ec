#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace plink {

class TileDataRuntime;

// Lists its tile as active, and in edit mode turns a tap on the tile into moving the selected building there.
class Tile_InteractionScript : public Component, public PointerListener {
public:
    // Null while the map does not use the tile.
    TileDataRuntime* GetLinkedRuntime() const;
    void ResetPlayerDistrictTile() { m_PlayerDistrictTile = false; }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;
    bool TakesPresses() const override;

    bool m_PlayerDistrictTile = false;
};

} // namespace plink
