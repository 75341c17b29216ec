/*
 * Places spawn effects over a building and turns the building about its vertical axis. Both work
 * from the owner's current transform, with offsets rotated into the world by its rotation.
 */
#include "world/buildings/BuildingPlacementSettings.h"

#include "engine/scene/SceneObject.h"
#include "foundation/templates/TemplateDataManager.h"
#include "presentation/effects/SpawnEffect.h"

namespace plink {

void BuildingPlacementSettings::SpawnOnFootprint(const ObjectTemplate& effect) const {
    SpawnEffect(effect, Owner().Position() + Owner().Rotation() * m_ScaffoldingPositionOffset,
                Owner().Rotation() * AngleAxis(m_InitialRotation + m_ScaffoldingOffset, kUp));
}

void BuildingPlacementSettings::SpawnScaffolding() const {
    const TemplateDataManager& templates = *TemplateDataManager::Instance();
    const std::size_t tiles = m_ActualPositions.size();
    // A footprint of any other size, empty or above four tiles, gets the one-tile effect.
    SpawnOnFootprint(tiles == 2   ? templates.m_FXBuildingSpawn2Tile
                     : tiles == 3 ? templates.m_FXBuildingSpawn3Tile
                     : tiles == 4 ? templates.m_FXBuildingSpawn4Tile
                                  : templates.m_FXBuildingSpawn1Tile);
}

// The turn comes first because the offset is rotated by the new rotation; the other way round it
// would point along the old heading.
void BuildingPlacementSettings::TurnAt(Vec3 position, float degrees) {
    Owner().SetRotation(Owner().Rotation() * AngleAxis(degrees, kUp));
    Owner().SetPosition(position + Owner().Rotation() * m_PositionOffset);
}

} // namespace plink
