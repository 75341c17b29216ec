#pragma once

#include "engine/render/Model.h"
#include "engine/scene/Component.h"
#include "world/skins/IslandSkinData.h"

namespace plink {

class MeshRenderer;

// Keeps a lasting part of the island, such as a tile, in the colours of the skin on show.
class SkinnedModel : public Component {
public:
    // A recipe sees the skin as a tag: "winter", "lava" and so on.
    static ModelVariant VariantOf(IslandSkinEnum skin);
    static MeshRenderer& AddTo(SceneObject& object, std::string modelName);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::string m_ModelName;
    Handle<MeshRenderer> m_Renderer;
};

} // namespace plink
