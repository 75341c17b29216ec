#pragma once

#include "presentation/shaders/Object_ShaderController.h"

namespace plink {

// A later one has precedence; COUNT is none.
enum class TileShaderMode { DEFAULT, SELECTED, RED, GREYED, WALL, COUNT };

// Highlights a tile. Set the options, then call UpdateFunc.
class Tile_ShaderController : public Object_ShaderController {
public:
    void UpdateFunc();
    // Makes a selected tile pulse.
    void UpdateFlicker(float time);
    bool NeedsActiveUpdate() const { return m_WhichShader == TileShaderMode::SELECTED; }

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    std::array<bool, std::size_t(TileShaderMode::COUNT)> m_ActiveOptions{};
    Handle<MeshRenderer> m_Renderer;

private:
    TileShaderMode m_WhichShader = TileShaderMode::COUNT;
    bool m_IsReady = false;
};

} // namespace plink
