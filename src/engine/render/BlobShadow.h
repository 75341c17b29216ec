#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace plink {

class DrawList;
class MeshRenderer;

// A soft dark patch that lies level at its object's position.
class BlobShadow : public Component {
public:
    void Draw(DrawList& list) const;

    // Width and depth, in the object's own units.
    Vec2 m_Size{1.0f};
    float m_Opacity = 0.42f;
    // If set, the shadow vanishes and fades with it.
    Handle<MeshRenderer> m_Caster;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace plink
