#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Handle.h"

#include <array>
#include <set>
#include <string>
#include <vector>

namespace plink {

class SceneObject;
class Tile_ShaderController;

// The bits of a tile's status. Whether a building may stand on a tile is not among them: see Tile_DataScript.
enum class TileFlagsMask {
    None = 0,
    Adjacent = 1,
    NotBuildable = 2,
    AdjacentAndNotBuildable = 3,
    InitialDeployable = 4,
    AdjacentAndInitialDeployable = 5,
    NotBuildableAndInitialDeployable = 6,
    AdjacentNotBuildableInitialDeployable = 7,
    Hole = 8
};

enum class MovementType { GROUND, FLYING };

// A tile in its stored form.
struct TileDataSerializable {
    std::string tileTypeName;
    Quat rotation = kNoRotation;
    int tileIndex = -1;
    TileFlagsMask tileStatus = TileFlagsMask::None;

    // The site of its index; the origin for an index outside the field.
    Vec3 GetPosition() const;
};

// One tile of the island: its line of the level text, the building that stands on it and, for a road tile, the road
// tiles next to it. The map owns it; keep a Handle to it.
class TileDataRuntime : public Object {
public:
    // Null clears it. A destroyed unit reads as none.
    void SetGroundUnit(SceneObject* unit);
    SceneObject* GetGroundUnit() const;

    bool GetIsAdjacentToWall() const { return Has(TileFlagsMask::Adjacent); }
    bool GetIsNotBuildable() const { return Has(TileFlagsMask::NotBuildable); }
    bool GetIsInitialDeployable() const { return Has(TileFlagsMask::InitialDeployable); }
    bool IsHole() const { return Has(TileFlagsMask::Hole); }
    void SetIsAdjacentToWall(bool inputVal) { Set(TileFlagsMask::Adjacent, inputVal); }
    void SetIsNotBuildable(bool inputVal) { Set(TileFlagsMask::NotBuildable, inputVal); }
    void SetIsInitialDeployable(bool inputVal) { Set(TileFlagsMask::InitialDeployable, inputVal); }
    void SetIsHole(bool inputVal) { Set(TileFlagsMask::Hole, inputVal); }

    SceneObject* GetCurrentBooker() const { return m_CurrentBooker.Get(); }
    SceneObject* GetCurrentAirBooker() const { return m_CurrentAirBooker.Get(); }
    bool IsBooked() const { return bool(m_CurrentBooker); }
    bool IsBookedByOther(const SceneObject* booker) const { return IsBooked() && m_CurrentBooker != booker; }
    bool IsBlocked(MovementType) const { return false; }

    // --- Neighbours, of which a tile has at most six

    void AddAdjacentRuntime(TileDataRuntime& adjRuntime);
    bool IsAdjacentNonDistrict(const TileDataRuntime& tileData) const;
    int GetNumberOfAdjacentTiles() const { return int(m_AdjacentTileRuntimes.size()); }
    const std::vector<TileDataRuntime*>& GetAdjacentTileRuntimes() const { return m_AdjacentTileRuntimes; }
    // Null when there is no other.
    TileDataRuntime* GetRandomAdjacentTileRuntimeExcept(const TileDataRuntime* notThisRuntime) const;
    // This tile and those within that many steps along the roads.
    std::set<TileDataRuntime*> GetNearbyMapTilesInclusive(int range);

    float GetDistanceFromPosition(Vec3 position) const { return glm::distance(m_GlobalPosition, position); }

    // The name of its template.
    std::string m_TileTypeName;
    Handle<SceneObject> m_TileObject;
    Handle<Tile_ShaderController> m_TileShaderController;
    Vec3 m_GlobalPosition{0.0f};
    Quat m_Rotation = kNoRotation;
    int m_DistrictID = -1;
    int m_TileID = -1;
    TileFlagsMask m_TileStatus = TileFlagsMask::None;
    // Follows the status.
    std::shared_ptr<TileDataSerializable> m_LinkedSerializable;
    Handle<SceneObject> m_CurrentBooker;
    Handle<SceneObject> m_CurrentAirBooker;

private:
    bool Has(TileFlagsMask flag) const { return (int(m_TileStatus) & int(flag)) != 0; }
    void Set(TileFlagsMask flag, bool value);

    Handle<SceneObject> m_GroundUnit;
    std::vector<TileDataRuntime*> m_AdjacentTileRuntimes;
};

} // namespace plink
