#pragma once

#include "engine/render/Model.h"
#include "engine/scene/Component.h"

namespace plink {

class DrawList;
class MeshRenderer;

// Soft dark patches that go with their object, and lie level however it is tilted.
class BlobShadow : public Component {
public:
    void Draw(DrawList& list) const;

    // In the object's own space.
    std::vector<ShadowBlob> m_Blobs{1};
    float m_Opacity = 0.36f;
    // If set, the shadow vanishes and fades with it.
    Handle<MeshRenderer> m_Caster;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace plink
