#pragma once

#include "engine/render/Material.h"
#include "presentation/shaders/Object_ShaderController.h"

namespace plink {

// A later one has precedence; COUNT is no special look.
enum class BuildingShaderPriority { TRANSLUCENT, CONSTRUCTION, GREEN, ERROR, UNLIT, COUNT };

// A building's look: see-through while it is moved, red where it does not fit, and so on. The Apply and Remove
// operations only set flags; EvaluateShaders shows the highest.
class Building_ShaderController : public Object_ShaderController {
public:
    // Gives the engine's looks the names by which this class asks for them.
    static void RegisterShaders();

    // Call both on a new building, in this order.
    void SetupShaderControlArray() { m_ActiveShaders = {}; }
    void SetupRendererData();

    void ApplyTranslucentShader() { Flag(BuildingShaderPriority::TRANSLUCENT) = true; }
    void RemoveTranslucentShader() { Flag(BuildingShaderPriority::TRANSLUCENT) = false; }
    void ApplyConstructionShader() { Flag(BuildingShaderPriority::CONSTRUCTION) = true; }
    void RemoveConstructionShader() { Flag(BuildingShaderPriority::CONSTRUCTION) = false; }
    void ApplyGreenShader() { Flag(BuildingShaderPriority::GREEN) = true; }
    void RemoveGreenShader() { Flag(BuildingShaderPriority::GREEN) = false; }
    void ApplyErrorShader() { Flag(BuildingShaderPriority::ERROR) = true; }
    void RemoveErrorShader() { Flag(BuildingShaderPriority::ERROR) = false; }
    void ApplyUnlitShader() { Flag(BuildingShaderPriority::UNLIT) = true; }
    void RemoveUnlitShader() { Flag(BuildingShaderPriority::UNLIT) = false; }

    void EvaluateShaders();
    BuildingShaderPriority GetShader() const { return m_WhichShader; }
    // None gives each renderer its own look back.
    void ChangeShaders(std::optional<Look> whichShader);

    void HideShadows() { ShowShadows(false); }
    void UnHideShadows() { ShowShadows(true); }
    void SetAllRenderersActive(bool value);
    // Switches the detail by distance and fades the flashes. Scene_ShaderControlManager calls it once registered there.
    void UpdateFunc();

    void OnEnable() override;
    void OnFrame() override { ApplyTexture(m_Renderers, m_WhichTexture); }

    // --- Set by the template

    int m_WhichTexture = 0;
    Renderers m_Renderers;
    std::vector<Handle<SceneObject>> m_Shadows;
    // Shown at any distance. Without any, nothing is switched.
    std::vector<Handle<SceneObject>> m_MainLODObjects;

private:
    bool& Flag(BuildingShaderPriority priority) { return m_ActiveShaders[std::size_t(priority)]; }
    void ShowShadows(bool shown);

    std::array<bool, std::size_t(BuildingShaderPriority::COUNT)> m_ActiveShaders{};
    BuildingShaderPriority m_WhichShader = BuildingShaderPriority::COUNT;
    std::vector<Look> m_OriginalShaders;
    Renderers m_AlwaysLODRenderers;
    Renderers m_OutOfConstructionLODRenderers;
    Renderers m_AllRenderers;
    bool m_SetAllRenderersActive = true;
};

} // namespace plink
