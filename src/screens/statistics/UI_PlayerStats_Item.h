#pragma once

#include "engine/scene/Component.h"

namespace plink {

class Image;
struct BuildingQuantityData;
struct TroopQuantityData;

// The icon of one kind of building or troop in the statistics.
class UI_PlayerStats_Item : public Component {
public:
    static void Build(SceneObject& root);

    void Initialise(const BuildingQuantityData& kind);
    void Initialise(const TroopQuantityData& kind);

private:
    Handle<Image> m_ItemIcon;
};

} // namespace plink
