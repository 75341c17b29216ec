#pragma once

#include "engine/core/Math.h"
#include "foundation/Singleton.h"

#include <set>
#include <span>

namespace plink {

// The fixed field of 271 hexagonal sites on which the island stands: a centre and nine rings, numbered ring by ring.
// A tile index anywhere in the game is an index into it. The tables are Tool_HexDataGenerator's output for nine rings.
class PrebakedHexData : public Singleton<PrebakedHexData> {
public:
    // Between the centres of two neighbouring sites.
    static constexpr float kPitch = 0.8509035f;
    static constexpr int kWallRing = 9;

    // A side of a district, and what lies across it: another district, or -1 beyond the field.
    struct DistrictEdge {
        int district, side, otherDistrict, otherSide;
    };

    static std::span<const Vec3> GetTilePositions();
    static int GetNumberOfTilePositions() { return int(GetTilePositions().size()); }
    // The site within 0.1 of the position, or -1.
    static int GetTileID(Vec3 atPosition);

    // Goes on counting beyond the field.
    static int GetTileRing(int tileIndex);
    static bool IsInWallRing(int tileIndex) { return GetTileRing(tileIndex) == kWallRing; }
    // -1 for a ring that the field does not have.
    static int GetRingFirstIndex(int whichRing);
    static int GetRingLastIndex(int whichRing);

    // In rising order.
    static std::vector<int> GetAllAdjacentIndices(int tileIndex);
    // The given sites and all within that many steps of them.
    static std::set<int> GetAllIndicesNear(int tileIndex, int linkRange);
    static void GetAllIndicesNear(std::set<int>& listOfIndices, int linkRange);
    static std::set<int> GetAllIndicesNearGate(int gateIndex1, int gateIndex2, int linkRange);

    // Whether the site is one of the rocks before the gates. If not, the type is -1 and the angle 0.
    static bool GetGateTileData(int tileIndex, int& type, int& rotationAngle);
    // The two middle sites of each side of the wall ring.
    static bool IsGateTile(int tileIndex);

    // Districts are a field of their own, numbered like the sites of rings 0 to 7. Each edge is listed once.
    static std::vector<DistrictEdge> GetDistrictGatePairData();
    static bool IsExcludedMasterDistrictID(int guildDistrictID);

private:
    void Initialise() override { ReportDuplicate(); }
};

} // namespace plink
