#pragma once

#include "foundation/Singleton.h"
#include "world/skins/IslandSkinData.h"

namespace plink {

// Shows the island in the skin that the player has chosen.
class IslandSkinManager : public Singleton<IslandSkinManager> {
public:
    IslandSkinEnum m_CurrentSkin = IslandSkinEnum::BASIC;
};

} // namespace plink
