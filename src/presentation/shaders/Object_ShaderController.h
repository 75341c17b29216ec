#pragma once

#include "engine/scene/Component.h"

#include <span>
#include <string_view>

namespace plink {

class MeshRenderer;

// The base of what changes the look of a building, a tile or a troop. It holds the flashes, which fade by themselves.
class Object_ShaderController : public Component {
public:
    using Renderers = std::vector<Handle<MeshRenderer>>;

    void TriggerDamage() { m_TriggerDamageFlashValue = 0.5f; }
    // Holds until TriggerUnFreeze.
    void TriggerFreeze() { m_TriggerFreezeFlashValue = kFrozen; }
    void TriggerUnFreeze() { m_TriggerFreezeFlashValue = 0.5f; }

    // Every renderer on and below the object, hidden ones included.
    static Renderers RenderersBelow(const SceneObject& object);
    static void SetFloat(const Renderers& renderers, std::string_view name, float value);

protected:
    void FadeFlashes(const Renderers& renderers);
    // Writes the texture variant when it has changed.
    void ApplyTexture(const Renderers& renderers, int whichTexture);

private:
    static constexpr float kFrozen = 0.6f;

    float m_TriggerDamageFlashValue = 0.0f;
    float m_TriggerFreezeFlashValue = 0.0f;
    int m_PrevTexture = -1;
};

// The index of the last flag that is set, or the number of flags when none is.
std::size_t HighestSetFlag(std::span<const bool> flags);

} // namespace plink
