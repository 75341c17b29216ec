/*
 * Writes shared look values into the materials of a whole set of renderers and times the damage
 * and freeze flashes. Triggers only store a value; FadeFlashes, called by a derived class, lowers
 * it and passes it on through SetFloat. Empty handles in a set are skipped.
 */
#include "presentation/shaders/Object_ShaderController.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace plink {

Object_ShaderController::Renderers Object_ShaderController::RenderersBelow(const SceneObject& object) {
    const std::vector<MeshRenderer*> renderers = object.GetAllInChildren<MeshRenderer>();
    return {renderers.begin(), renderers.end()};
}

void Object_ShaderController::SetFloat(const Renderers& renderers, std::string_view name, float value) {
    for (const auto& renderer : renderers)
        if (renderer)
            renderer->m_Material.SetFloat(name, value);
}

void Object_ShaderController::FadeFlashes(const Renderers& renderers) {
    if (m_TriggerDamageFlashValue > 0.0f) {
        m_TriggerDamageFlashValue = MoveTowards(m_TriggerDamageFlashValue, 0.0f, Time::Delta());
        SetFloat(renderers, "_DamageFlash", m_TriggerDamageFlashValue);
    }
    // Only a value below kFrozen fades, so the 0.6 of TriggerFreeze is rewritten unchanged in each
    // call, while the 0.5 of TriggerUnFreeze runs down to 0 in half a second. The closing 0 is
    // still written, which clears the flash on the material.
    if (m_TriggerFreezeFlashValue > 0.0f) {
        if (m_TriggerFreezeFlashValue < kFrozen)
            m_TriggerFreezeFlashValue = MoveTowards(m_TriggerFreezeFlashValue, 0.0f, Time::Delta());
        SetFloat(renderers, "_FreezeFlash", m_TriggerFreezeFlashValue);
    }
}

// The empty test must come first: otherwise a variant asked for before the renderers are known
// would be remembered as written and skipped later.
void Object_ShaderController::ApplyTexture(const Renderers& renderers, int whichTexture) {
    if (renderers.empty() || std::exchange(m_PrevTexture, whichTexture) == whichTexture)
        return;
    for (const auto& renderer : renderers)
        if (renderer)
            renderer->m_Material.SetInt("_WhichTexture", whichTexture);
}

// With flags 1 and 2 of five set the result is 2; with none set it is 5.
std::size_t HighestSetFlag(std::span<const bool> flags) {
    for (std::size_t index = flags.size(); index-- > 0;)
        if (flags[index])
            return index;
    return flags.size();
}

} // namespace plink
