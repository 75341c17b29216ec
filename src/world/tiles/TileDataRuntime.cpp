/*
 * Keeps the state of single tiles: the status bits with their stored copy, the building on top and
 * the links to neighbouring roads. The links form a graph, which the random step and the range
 * search walk. They are plain pointers, so a linked tile must not be destroyed while they are in
 * use.
 */
#include "world/tiles/TileDataRuntime.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "world/tiles/PrebakedHexData.h"

namespace plink {

namespace {

constexpr int kMostNeighbours = 6;

} // namespace

Vec3 TileDataSerializable::GetPosition() const {
    const auto sites = PrebakedHexData::GetTilePositions();
    // The cast turns a negative index into a huge one, so one comparison covers both ends.
    return std::size_t(tileIndex) < sites.size() ? sites[tileIndex] : Vec3(0.0f);
}

void TileDataRuntime::SetGroundUnit(SceneObject* unit) {
    m_GroundUnit = unit;
}

// A building that is about to go has given up its tiles already, so that another can take them in the same frame.
SceneObject* TileDataRuntime::GetGroundUnit() const {
    return m_GroundUnit && !m_GroundUnit->IsDestroyRequested() ? m_GroundUnit.Get() : nullptr;
}

void TileDataRuntime::Set(TileFlagsMask flag, bool value) {
    // The other bits stay: setting 2 in status 5 gives 7, and clearing 1 from that gives 6.
    m_TileStatus = TileFlagsMask(value ? int(m_TileStatus) | int(flag) : int(m_TileStatus) & ~int(flag));
    if (m_LinkedSerializable)
        m_LinkedSerializable->tileStatus = m_TileStatus;
}

void TileDataRuntime::AddAdjacentRuntime(TileDataRuntime& adjRuntime) {
    // A seventh neighbour is dropped silently. The limit also keeps
    // GetRandomAdjacentTileRuntimeExcept inside its fixed array.
    if (GetNumberOfAdjacentTiles() < kMostNeighbours)
        m_AdjacentTileRuntimes.push_back(&adjRuntime);
}

bool TileDataRuntime::IsAdjacentNonDistrict(const TileDataRuntime& tileData) const {
    return std::ranges::count(m_AdjacentTileRuntimes, &tileData) > 0;
}

TileDataRuntime* TileDataRuntime::GetRandomAdjacentTileRuntimeExcept(const TileDataRuntime* notThisRuntime) const {
    std::array<TileDataRuntime*, kMostNeighbours> others{};
    // The array starts out all null, so slots past the copied neighbours read as no tile. A null
    // exception removes nothing.
    const auto end = std::ranges::remove_copy(m_AdjacentTileRuntimes, others.begin(), notThisRuntime).out;
    return others[Random::Range(0, int(end - others.begin()))];
}

std::set<TileDataRuntime*> TileDataRuntime::GetNearbyMapTilesInclusive(int range) {
    std::set<TileDataRuntime*> reached{this};
    // Breadth first: a tile enters the frontier only when the set did not hold it yet, so circular
    // roads come to an end. The set is ordered by address, not by distance.
    std::vector<TileDataRuntime*> frontier{this};
    for (int step = 0; step < range && !frontier.empty(); ++step)
        for (const TileDataRuntime* tile : std::exchange(frontier, {}))
            for (TileDataRuntime* neighbour : tile->m_AdjacentTileRuntimes)
                if (reached.insert(neighbour).second)
                    frontier.push_back(neighbour);
    return reached;
}

} // namespace plink
