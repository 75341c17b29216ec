#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <filesystem>
#include <string>

namespace plink {

class Text;

// Works out a hexagonal field and writes it as source text into the folder "ToolGenerated", unless its file is there
// already. With nine rings that text is world/tiles/HexDataFile.inc and HexLinkFile.inc. It also lays a tile on every
// site and labels each with its number of links, for checking by eye.
class Tool_HexDataGenerator : public Component {
public:
    static int GetTileRing(int tileIndex);

    void OnStart() override;
    void OnAfterAnimation() override;

    int m_NumberOfRings = 10;
    std::string m_GeneratedFileName = "HexDataFile";
    std::string m_GeneratedLinkFileName = "HexLinkFile";
    // Below the working directory.
    std::filesystem::path m_Folder = "ToolGenerated";

    std::vector<Vec3> m_TilePositions;
    std::vector<int> m_LinkStartTileIndex;
    std::vector<int> m_LinkEndTileIndex;

private:
    void ComputePositions();
    void ComputeLinks();
    void ShowTiles();

    std::vector<Handle<Text>> m_Labels;
};

} // namespace plink
