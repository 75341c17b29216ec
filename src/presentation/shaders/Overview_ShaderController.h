#pragma once

#include "presentation/shaders/Object_ShaderController.h"

namespace plink {

// Greys out an object and everything below it.
class Overview_ShaderController : public Component {
public:
    void SetAsDestroyed() { Object_ShaderController::SetFloat(m_AllRenderers, "_Greying", 1.0f); }

    void OnEnable() override { m_AllRenderers = Object_ShaderController::RenderersBelow(Owner()); }

private:
    Object_ShaderController::Renderers m_AllRenderers;
};

} // namespace plink
