/*
 * Lays out a hexagonal field, links sites that lie close together, and writes both results as C++
 * source text. OnStart does this once, in a fixed order: links need the positions, and the labels
 * need the links. All arrays follow the numbering that ComputePositions gives, from the centre
 * outwards. After that, the only work in each frame is to move the labels over their sites.
 */
#include "devtools/hex/Tool_HexDataGenerator.h"

#include "engine/render/Camera.h"
#include "engine/ui/kit/Kit.h"
#include "foundation/Logging.h"
#include "foundation/templates/TemplateDataManager.h"
#include "world/tiles/PrebakedHexData.h"

#include <fmt/format.h>

#include <fstream>

namespace plink {

namespace {

constexpr int kSides = 6;
// Measured about the up axis from forward. It points to the corner from which a step to the left
// runs along the ring's first side.
constexpr float kRingStartDegrees = 150.0f;

// Adding 0.0f to y turns a negative zero into plain zero, which would otherwise print as -0. The
// centre becomes {0.0000000f, 0, 0.0000000f}.
std::string PositionsSource(const std::vector<Vec3>& positions) {
    std::vector<std::string> entries;
    entries.reserve(positions.size());
    for (const Vec3& position : positions)
        entries.push_back(fmt::format("{{{:.7f}f, {}, {:.7f}f}}", position.x, position.y + 0.0f, position.z));
    return fmt::format("const Vec3 m_TilePositions[] = {{{}}};\r\n", fmt::join(entries, ", \r\n"));
}

// The indices 1 and 2 under the name x give constexpr int x[] = {1 , 2  }; with two blanks before
// the brace. An empty list gives { };.
std::string IndicesSource(std::string_view name, const std::vector<int>& indices) {
    return fmt::format("constexpr int {}[] = {{{}{} }};\r\n", name, fmt::join(indices, " , "),
                       indices.empty() ? "" : " ");
}

// Binary mode keeps the \r\n in the text from being translated. The flush makes a failed write
// show in the stream's state before it is tested.
bool Write(const std::filesystem::path& file, const std::string& text) {
    if (std::ofstream(file, std::ios::binary) << text << std::flush)
        return true;
    Logging::LogError("[Tool_HexDataGenerator] Cannot write " + file.string());
    return false;
}

} // namespace

int Tool_HexDataGenerator::GetTileRing(int tileIndex) {
    return PrebakedHexData::GetTileRing(tileIndex);
}

void Tool_HexDataGenerator::OnStart() {
    const std::filesystem::path positionsFile = m_Folder / (m_GeneratedFileName + ".txt");
    std::error_code error;
    // The positions file marks a finished run: while it exists, the link file is not written
    // either, so delete it to generate again. A failed query counts as absent, and
    // create_directories then sets the error afresh.
    if (std::filesystem::exists(positionsFile, error))
        return;
    // A folder that cannot be made ends the run before anything is laid out.
    if (std::filesystem::create_directories(m_Folder, error); error) {
        Logging::LogError("[Tool_HexDataGenerator] Cannot make " + m_Folder.string() + ": " + error.message());
        return;
    }
    ComputePositions();
    ComputeLinks();
    ShowTiles();
    // The links are written only after the positions, since they are indices into them.
    if (Write(positionsFile, PositionsSource(m_TilePositions)))
        Write(m_Folder / (m_GeneratedLinkFileName + ".txt"),
              IndicesSource("m_LinkStartTileIndex", m_LinkStartTileIndex) +
                  IndicesSource("m_LinkEndTileIndex", m_LinkEndTileIndex));
}

// Walks each ring side by side from its starting corner. Ring r has six sides of r sites, each
// side leaving its end corner to the next one. Ring 2 thus adds 12 sites, the indices 7 to 18, and
// ten rings make 331 sites in all.
void Tool_HexDataGenerator::ComputePositions() {
    m_TilePositions = {Vec3(0.0f)};
    const Vec3 ringStart = AngleAxis(kRingStartDegrees, kUp) * kForward * PrebakedHexData::kPitch;
    for (int ring = 1; ring <= m_NumberOfRings; ++ring) {
        Vec3 position = ringStart * float(ring);
        Vec3 step = -kRight * PrebakedHexData::kPitch;
        for (int side = 0; side < kSides; ++side) {
            for (int site = 0; site < ring; ++site) {
                m_TilePositions.push_back(position);
                position += step;
            }
            // Six turns of 60 degrees bring the walk back to the corner where the ring began.
            step = AngleAxis(360.0f / kSides, kUp) * step;
        }
    }
}

// Compares each ordered pair, about 110,000 for 331 sites. A link is stored in both directions, so
// counting a site among the starts gives its number of links. Entries at the same place in the two
// arrays belong together.
void Tool_HexDataGenerator::ComputeLinks() {
    const int count = int(m_TilePositions.size());
    for (int a = 0; a < count; ++a) {
        for (int b = 0; b < count; ++b) {
            if (a == b || SquaredLength(m_TilePositions[a] - m_TilePositions[b]) > 1.0f ||
                std::abs(GetTileRing(a) - GetTileRing(b)) > 1)
                continue;
            m_LinkStartTileIndex.push_back(a);
            m_LinkEndTileIndex.push_back(b);
        }
    }
}

void Tool_HexDataGenerator::ShowTiles() {
    Canvas& canvas = kit::AddCanvas(Owner(), "LinkCounts", 0);
    for (int index = 0; index < int(m_TilePositions.size()); ++index) {
        // Without the template manager no tiles appear, but the labels are still made.
        if (TemplateDataManager::HasInstance())
            if (SceneObject* tile = Instantiate(TemplateDataManager::Instance()->m_TileTemplate, &Owner()))
                tile->SetPosition(m_TilePositions[index]);
        Text& label = kit::AddLabel({canvas, "Links", At::Center(1000, 100)}, kit::kBody,
                                    std::to_string(std::ranges::count(m_LinkStartTileIndex, index)));
        label.SetColor(kBlack);
        m_Labels.emplace_back(label);
    }
}

// Sites are projected anew each frame so that the labels follow the camera. Label and position
// share an index, and after a skipped run there are no labels to move.
void Tool_HexDataGenerator::OnAfterAnimation() {
    for (std::size_t index = 0; Camera::Main() && index < m_Labels.size(); ++index)
        m_Labels[index]->Owner().SetPosition({Vec2(Camera::Main()->WorldToScreenPoint(m_TilePositions[index])), 0.0f});
}

} // namespace plink
