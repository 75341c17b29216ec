#pragma once

#include "engine/scene/Component.h"

namespace plink {

class TileDataRuntime;

// What a building on the island is and which tiles it stands on.
class Building_DataScript : public Component {
public:
    std::array<Handle<TileDataRuntime>, 7> m_ParentTileRuntimes;
};

} // namespace plink
