/*
 * Gives a building's renderers the look of its highest active shader flag, and their own looks
 * back when no entry applies. SetupRendererData must record the original looks before
 * EvaluateShaders can change them. Separately, OnEnable sorts the renderers below the building by
 * level of detail, and UpdateFunc shows or hides the finer ones by camera distance.
 */
#include "presentation/shaders/Building_ShaderController.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "world/buildings/BuildingPlacementSettings.h"

namespace plink {

namespace {

struct NamedShader {
    const char* name;
    Look look;
};

// In the order of BuildingShaderPriority.
constexpr NamedShader kShaders[] = {
    {"MirewoodWeaver/Placeholder/TranslucentShader", Look::Translucent},
    {"MirewoodWeaver/Placeholder/Printer3DShader", Look::Construction},
    {"MirewoodWeaver/UIFeedback/OkayShader", Look::Okay},
    {"MirewoodWeaver/UIFeedback/ErrorShader", Look::Error},
    {"Mobile/Unlit (Supports Lightmap)", Look::Unlit},
};

constexpr float kDetailDistance = 10.0f;

// Compares identity, not content: the handle must point to this very object.
bool Holds(const std::vector<Handle<SceneObject>>& objects, const SceneObject& object) {
    return std::find(objects.begin(), objects.end(), &object) != objects.end();
}

void ShowObjectsOf(const Object_ShaderController::Renderers& renderers, bool shown) {
    for (const auto& renderer : renderers)
        if (renderer)
            renderer->Owner().SetActive(shown);
}

} // namespace

// EvaluateShaders looks the looks up by these names, so they have to be registered before it runs.
void Building_ShaderController::RegisterShaders() {
    for (const NamedShader& shader : kShaders)
        Looks::Register(shader.name, shader.look);
}

void Building_ShaderController::OnEnable() {
    m_AllRenderers = RenderersBelow(Owner());
    // Cleared first, so that enabling the building again does not list a renderer twice. Renderers
    // on main objects enter neither list and so stay visible at a distance.
    m_AlwaysLODRenderers.clear();
    m_OutOfConstructionLODRenderers.clear();
    for (const auto& renderer : m_AllRenderers)
        if (!Holds(m_MainLODObjects, renderer->Owner()))
            (Holds(m_Shadows, renderer->Owner()) ? m_OutOfConstructionLODRenderers : m_AlwaysLODRenderers)
                .push_back(renderer);
}

void Building_ShaderController::SetupRendererData() {
    m_OriginalShaders.clear();
    // An empty handle still gets an entry, which keeps both lists in step by index. Running this
    // while a replacement look is on would record that look as the original.
    for (const auto& renderer : m_Renderers)
        m_OriginalShaders.push_back(renderer ? renderer->m_Material.look : Look::Lit);
}

void Building_ShaderController::EvaluateShaders() {
    if (m_OriginalShaders.empty())
        return;
    const std::size_t winner = HighestSetFlag(m_ActiveShaders);
    m_WhichShader = BuildingShaderPriority(winner);
    // Winner 3 picks Look::Error. A winner past the table or a name without a look gives nothing,
    // and ChangeShaders then restores the originals.
    ChangeShaders(winner < std::size(kShaders) ? Looks::Find(kShaders[winner].name) : std::nullopt);
    if (m_WhichShader == BuildingShaderPriority::CONSTRUCTION)
        if (const auto* placement = Owner().Get<BuildingPlacementSettings>())
            SetFloat(m_Renderers, "_MaxHeight", placement->m_MaxHeight);
}

void Building_ShaderController::ChangeShaders(std::optional<Look> whichShader) {
    // A renderer beyond the recorded originals can take a new look, but is left as it is when
    // looks are restored.
    for (std::size_t i = 0; i < m_Renderers.size(); ++i)
        if (m_Renderers[i] && (whichShader || i < m_OriginalShaders.size()))
            m_Renderers[i]->m_Material.look = whichShader ? *whichShader : m_OriginalShaders[i];
}

void Building_ShaderController::ShowShadows(bool shown) {
    for (const auto& shadow : m_Shadows)
        if (shadow)
            shadow->SetActive(shown);
}

void Building_ShaderController::SetAllRenderersActive(bool value) {
    // Remembered so that UpdateFunc rests while the renderers are off. This switches the renderers
    // themselves, whereas distance switches their objects, so neither undoes the other.
    m_SetAllRenderersActive = value;
    for (const auto& renderer : m_AllRenderers)
        if (renderer)
            renderer->SetEnabled(value);
}

void Building_ShaderController::UpdateFunc() {
    if (!m_SetAllRenderersActive)
        return;
    // Without main objects nothing would remain to be seen from afar, so such a building keeps its
    // detail at any distance.
    if (!m_MainLODObjects.empty() && Camera::Main()) {
        const bool near = glm::distance(Owner().Position(), Camera::Main()->Owner().Position()) <= kDetailDistance;
        ShowObjectsOf(m_AlwaysLODRenderers, near);
        // During construction the shadow renderers are left as they are, whatever the distance.
        if (!Flag(BuildingShaderPriority::CONSTRUCTION))
            ShowObjectsOf(m_OutOfConstructionLODRenderers, near);
    }
    FadeFlashes(m_Renderers);
}

} // namespace plink
