/*
 * Turns a tile's option flags into one mode and writes that to its material only when it changes.
 * Scene_ShaderControlManager feeds the pulse of a selected tile through UpdateFlicker.
 */
#include "presentation/shaders/Tile_ShaderController.h"

#include "engine/render/MeshRenderer.h"
#include "presentation/shaders/Scene_ShaderControlManager.h"

namespace plink {

namespace {

std::optional<Vec4> WashOf(TileShaderMode mode) {
    switch (mode) {
    case TileShaderMode::SELECTED:
        return Vec4(1.0f);
    case TileShaderMode::RED:
        return Vec4(1.0f, 0.0f, 0.0f, 1.0f);
    case TileShaderMode::GREYED:
        return Vec4(0.5f, 0.5f, 0.5f, 1.0f);
    default:
        // The remaining modes bring no wash of their own, and UpdateFunc then leaves _ColorMod as
        // it was.
        return std::nullopt;
    }
}

} // namespace

void Tile_ShaderController::OnEnable() {
    if (Scene_ShaderControlManager::HasInstance())
        Scene_ShaderControlManager::Instance()->AddTileShaderController(*this);
}

void Tile_ShaderController::OnStart() {
    // Options set before this point are dropped, so set them after the start.
    m_ActiveOptions = {};
    m_IsReady = true;
}

void Tile_ShaderController::OnDisable() {
    if (Scene_ShaderControlManager::HasInstance())
        Scene_ShaderControlManager::Instance()->RemoveTileShaderController(*this);
}

void Tile_ShaderController::UpdateFunc() {
    const auto mode = TileShaderMode(HighestSetFlag(m_ActiveOptions));
    // Readiness is tested before the exchange, so a call made too early does not record its mode
    // and a later one still writes it. With SELECTED and RED both set, the mode is RED; with no
    // option set it is COUNT.
    if (!m_IsReady || std::exchange(m_WhichShader, mode) == mode || !m_Renderer)
        return;
    m_Renderer->m_Material.SetInt("_ColorReplaceMode", int(mode));
    if (const auto wash = WashOf(mode))
        m_Renderer->m_Material.SetVector("_ColorMod", *wash);
}

void Tile_ShaderController::UpdateFlicker(float time) {
    // The value swings between -0.5 and 0.5.
    if (NeedsActiveUpdate() && m_Renderer)
        m_Renderer->m_Material.SetVector("_ExtraVars", {std::sin(time) * 0.5f, 0.0f, 0.0f, 0.0f});
}

} // namespace plink
