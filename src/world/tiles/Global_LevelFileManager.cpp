/*
 * Turns the text of a level into tile records, and finds a position among the prebaked sites. Each
 * line is split into fields and handed to AppendTile, which adds a record only once every required
 * number has been read. A bad line thus costs one tile and leaves the rest of the level intact.
 */
#include "world/tiles/Global_LevelFileManager.h"

#include "engine/assets/Resources.h"
#include "foundation/Logging.h"
#include "foundation/text/Strings.h"
#include "world/tiles/PrebakedHexData.h"

namespace plink {

namespace {

constexpr std::size_t kStatusField = 8;
constexpr std::size_t kIdField = 9;

bool AppendTile(std::span<const std::string_view> fields, std::deque<TileDataRuntime>& tiles) {
    // Having a status field also proves that the seven numbers before it exist, so the loop below
    // needs no bounds check.
    const auto status = fields.size() > kStatusField ? Strings::ParseInt(fields[kStatusField]) : std::nullopt;
    if (!status)
        return false;
    std::array<float, 7> place{};
    for (std::size_t i = 0; i < place.size(); ++i) {
        const auto number = Strings::ParseFloat(fields[i + 1]);
        if (!number)
            return false;
        place[i] = *number;
    }

    const int index = int(tiles.size());
    TileDataRuntime& tile = tiles.emplace_back();
    tile.m_TileTypeName = fields[0];
    tile.m_GlobalPosition = {place[0], place[1], place[2]};
    // The text gives x, y, z, w but the constructor takes w first: "(0, 0, 0, 1)" is no rotation.
    tile.m_Rotation = Quat(place[6], place[3], place[4], place[5]);
    tile.m_TileStatus = TileFlagsMask(*status);
    // Without a readable id, the tile gets its place in the deque, counting tiles that were there
    // before the call.
    tile.m_TileID = fields.size() > kIdField ? Strings::ParseInt(fields[kIdField]).value_or(index) : index;
    return true;
}

} // namespace

void Global_LevelFileManager::ReadTileDataFromTextAsset(std::string_view mapAsset,
                                                        std::deque<TileDataRuntime>& tileDataRuntimes,
                                                        std::string_view assetName) {
    int lineNumber = 0;
    for (const std::string_view line : Strings::SplitViews(mapAsset, "\n")) {
        // Counted before any line is skipped, so the reported number fits the text.
        ++lineNumber;
        const auto fields = Strings::SplitViews(Strings::Trim(line), " (),", Strings::EmptyPieces::Drop);
        if (!fields.empty() && fields[0] != "BLD" && !AppendTile(fields, tileDataRuntimes))
            Resources::ReportMalformed(assetName, lineNumber, "a tile needs a name, seven numbers and a status");
    }
}

int Global_LevelFileManager::GetTileIndex(Vec3 pos) {
    const auto sites = PrebakedHexData::GetTilePositions();
    // Compares floats without tolerance, so a recalculated position can miss its site.
    const auto site = std::ranges::find(sites, pos);
    const int index = site != sites.end() ? int(site - sites.begin()) : -1;
    Logging::Log("tileIndex: " + std::to_string(index));
    return index;
}

} // namespace plink
