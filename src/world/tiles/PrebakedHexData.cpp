/*
 * Answers questions about a fixed hexagonal field, partly from the included tables and partly from
 * arithmetic on the numbering. Ring r outside the centre holds 6 * r sites, so ring bounds follow
 * from the index alone, while positions and neighbours are looked up. The range searches share one
 * routine that grows a set link by link. District edges reuse the site positions as a smaller
 * field with the same centre and numbering.
 */
#include "world/tiles/PrebakedHexData.h"

namespace plink {

namespace {

#include "world/tiles/HexDataFile.inc"
#include "world/tiles/HexLinkFile.inc"

// Far below the pitch of 0.85, so a position matches at most one site.
constexpr float kSiteTolerance = 0.1f;
constexpr int kSides = 6;
// The centre and seven rings: 1 + 3 * 7 * 8 = 169.
constexpr int kDistrictCount = 169;

// Ring nine starts at 217 and has nine sites a side, so each row is the one before it plus nine.
constexpr int m_GateTileIndexMapping[kSides][4] = {{220, 221, 222, 223}, {229, 230, 231, 232}, {238, 239, 240, 241},
                                                   {247, 248, 249, 250}, {256, 257, 258, 259}, {265, 266, 267, 268}};

struct Rock {
    int tileIndex, type, degrees;
};

// clang-format off
constexpr Rock m_RockTileData[] = {
    {129, 2, 60},  {130, 1, 0},    {131, 1, 0},    {132, 2, 0},
    {136, 2, 120}, {137, 1, 60},   {138, 1, 60},   {139, 2, 60},
    {143, 2, 180}, {144, 1, 120},  {145, 1, 120},  {146, 2, 120},
    {150, 2, 240}, {151, 1, 180},  {152, 1, 180},  {153, 2, 180},
    {157, 2, -60}, {158, 1, -120}, {159, 1, -120}, {160, 2, -120},
    {164, 2, 0},   {165, 1, -60},  {166, 1, -60},  {167, 2, -60},
    {171, 2, 120}, {172, 0, 0}, {173, 0, 0}, {174, 0, 0}, {175, 2, -60},
    {179, 2, 180}, {180, 0, 0}, {181, 0, 0}, {182, 0, 0}, {183, 2, 0},
    {187, 2, 240}, {188, 0, 0}, {189, 0, 0}, {190, 0, 0}, {191, 2, 60},
    {195, 2, 300}, {196, 0, 0}, {197, 0, 0}, {198, 0, 0}, {199, 2, 120},
    {203, 2, 0},   {204, 0, 0}, {205, 0, 0}, {206, 0, 0}, {207, 2, 180},
    {211, 2, 60},  {212, 0, 0}, {213, 0, 0}, {214, 0, 0}, {215, 2, 240},
};
// clang-format on

constexpr int m_ExcludedMasterGuildDistricts[] = {
    1,   3,   5,   7,   10,  11,  14,  15,  18,  21,  22,  27,  28,  33,  34,  37,  38,  40,  43,
    45,  46,  48,  51,  53,  54,  56,  59,  62,  66,  68,  69,  72,  76,  78,  79,  82,  86,  88,
    89,  91,  94,  95,  97,  98,  102, 103, 106, 107, 109, 110, 114, 115, 118, 119, 121, 122, 126,
    127, 128, 129, 131, 132, 133, 134, 135, 137, 138, 139, 140, 141, 142, 143, 145, 146, 147, 148,
    149, 151, 152, 153, 154, 155, 156, 157, 159, 160, 161, 162, 163, 165, 166, 167, 168};

} // namespace

std::span<const Vec3> PrebakedHexData::GetTilePositions() {
    return m_TilePositions;
}

int PrebakedHexData::GetTileID(Vec3 atPosition) {
    for (int index = 0; index < GetNumberOfTilePositions(); ++index)
        if (glm::distance(m_TilePositions[index], atPosition) < kSiteTolerance)
            return index;
    return -1;
}

int PrebakedHexData::GetTileRing(int tileIndex) {
    int ring = 0;
    // The bound is the first index of the next ring: 1, 7, 19 and so on. Index 18 passes 1 and 7
    // but not 19, which gives ring 2. A negative index gives 0. The 64-bit type keeps the bound
    // from overflowing for an index near the top of int.
    for (std::int64_t bound = 1; tileIndex >= bound; bound += kSides * ring)
        ++ring;
    return ring;
}

int PrebakedHexData::GetRingFirstIndex(int whichRing) {
    if (whichRing < 0 || whichRing > kWallRing)
        return -1;
    // Holds for ring 0 too: the last index of ring -1 is -1, and one more is 0.
    return GetRingLastIndex(whichRing - 1) + 1;
}

int PrebakedHexData::GetRingLastIndex(int whichRing) {
    return whichRing < 0 || whichRing > kWallRing ? -1 : 3 * whichRing * (whichRing + 1);
}

std::vector<int> PrebakedHexData::GetAllAdjacentIndices(int tileIndex) {
    // The two link tables run in parallel, and the search needs the start table sorted. A site
    // without links gives an empty list.
    const auto links = std::ranges::equal_range(m_LinkStartTileIndex, tileIndex);
    const int* first = m_LinkEndTileIndex + (links.begin() - m_LinkStartTileIndex);
    return {first, first + links.size()};
}

std::set<int> PrebakedHexData::GetAllIndicesNear(int tileIndex, int linkRange) {
    return GetAllIndicesNearGate(tileIndex, tileIndex, linkRange);
}

void PrebakedHexData::GetAllIndicesNear(std::set<int>& listOfIndices, int linkRange) {
    // Each step walks a copy of the set. Otherwise a site added in this step could be expanded in
    // it too, and the set would grow by more than one link. A range of zero or less changes
    // nothing.
    for (int step = 0; step < linkRange; ++step)
        for (const int site : std::set<int>(listOfIndices))
            for (const int neighbour : GetAllAdjacentIndices(site))
                listOfIndices.insert(neighbour);
}

std::set<int> PrebakedHexData::GetAllIndicesNearGate(int gateIndex1, int gateIndex2, int linkRange) {
    std::set<int> sites{gateIndex1, gateIndex2};
    GetAllIndicesNear(sites, linkRange);
    return sites;
}

bool PrebakedHexData::GetGateTileData(int tileIndex, int& type, int& rotationAngle) {
    const Rock* rock = std::ranges::find(m_RockTileData, tileIndex, &Rock::tileIndex);
    const bool found = rock != std::end(m_RockTileData);
    type = found ? rock->type : -1;
    rotationAngle = found ? rock->degrees : 0;
    return found;
}

bool PrebakedHexData::IsGateTile(int tileIndex) {
    return std::ranges::any_of(m_GateTileIndexMapping,
                               [tileIndex](const auto& gate) { return gate[1] == tileIndex || gate[2] == tileIndex; });
}

std::vector<PrebakedHexData::DistrictEdge> PrebakedHexData::GetDistrictGatePairData() {
    std::vector<DistrictEdge> edges;
    // Sites 1 to 6 double as the steps from the centre to its neighbours, so adding one to a
    // district's position finds the site across that side. Taking only higher numbers lists an
    // edge once. A neighbour from 169 up is a site but no district and becomes -1. Facing sides
    // are three apart, as 4 and 1.
    for (int district = 0; district < kDistrictCount; ++district)
        for (int side = 0; side < kSides; ++side)
            if (const int other = GetTileID(m_TilePositions[district] + m_TilePositions[side + 1]); other > district)
                edges.push_back({district, side, other < kDistrictCount ? other : -1, (side + kSides / 2) % kSides});
    return edges;
}

bool PrebakedHexData::IsExcludedMasterDistrictID(int guildDistrictID) {
    // The search needs the list in rising order, so a new ID has to go in at its place.
    return std::ranges::binary_search(m_ExcludedMasterGuildDistricts, guildDistrictID);
}

} // namespace plink
