#pragma once

#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/scene/Component.h"

namespace plink {

class DrawList;

// Shows a model at its object. Each joint of the model is an object of that name below it: moving one moves its parts,
// and hiding one hides them. A model with a shadow also has a child "Shadow" with a BlobShadow. Disabling the renderer
// hides the whole model and its shadow.
class MeshRenderer : public Component {
public:
    // Makes the joints that are missing and puts all of them at rest. Null shows nothing.
    void SetModel(ModelRef model);
    const ModelRef& GetModel() const { return m_Model; }
    // Whether it runs and is in the main camera's view.
    bool IsVisible() const;

    void Draw(DrawList& list);

    Material m_Material;

private:
    void OnEnable() override;
    void OnDisable() override;
    void PlaceShadow();
    const Model& ShownModel();

    ModelRef m_Model;
    // The model in the colours of the material's texture variant.
    ModelRef m_Recolored;
    int m_RecoloredAs = 0;
    std::vector<Handle<SceneObject>> m_Joints;
};

} // namespace plink
