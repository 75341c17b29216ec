/*
 * Keeps a building's place in its district and handles to its other components. Both forms of
 * UpdateBuildingLocation set the district, but one moves the object and leaves m_TileIndex and
 * m_Angle alone, while the other does the reverse. A caller that needs the object and the fields
 * to agree has to see to both.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "world/buildings/BuildingMappingData.h"

namespace plink {

class Animator;
class Building_DataScript;
class Building_InteractionScript;
class Building_LevelScript;
class Building_ShaderController;

// Where in its district a building stands, and the way to its other components.
class Building_MainScript : public Component {
public:
    void UpdateBuildingLocation(int districtId, Vec3 position, Quat rotation) {
        m_DistrictId = districtId;
        Owner().SetPosition(position);
        Owner().SetRotation(rotation);
    }
    // Moves nothing.
    void UpdateBuildingLocation(int districtId, int tileIndex, float angle) {
        m_DistrictId = districtId;
        m_TileIndex = tileIndex;
        m_Angle = angle;
    }

    int m_DistrictId = 0;
    int m_BuildingId = 0;
    int m_TileIndex = 0;
    float m_Angle = 0.0f; // degrees
    BuildingFunction m_Function = BuildingFunction::Unset;
    // Nothing in this class fills these handles, so test one before using it.
    Handle<Building_InteractionScript> m_InteractionScript;
    Handle<Building_LevelScript> m_LevelScript;
    Handle<Building_DataScript> m_DataScript;
    Handle<Building_ShaderController> m_ShaderController;
    std::vector<Handle<Animator>> m_Animators;
};

} // namespace plink
