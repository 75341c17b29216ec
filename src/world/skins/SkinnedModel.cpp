/*
 * Swaps a model for its variant in the current skin, at each skin-set event and on being enabled.
 * The object itself stays, so its other components outlive a change of skin.
 */
#include "world/skins/SkinnedModel.h"

#include "engine/assets/Models.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"
#include "foundation/text/Strings.h"
#include "foundation/utilities/EnumNames.h"
#include "world/skins/IslandSkinManager.h"

namespace plink {

ModelVariant SkinnedModel::VariantOf(IslandSkinEnum skin) {
    return {.tags = {Strings::ToLower(NameOf(skin))}};
}

MeshRenderer& SkinnedModel::AddTo(SceneObject& object, std::string modelName) {
    // BASIC is only the first look; Refresh brings the model in line with the skin.
    MeshRenderer& renderer = Models::AddTo(object, modelName, VariantOf(IslandSkinEnum::BASIC));
    auto& skinned = object.Add<SkinnedModel>();
    skinned.m_ModelName = std::move(modelName);
    skinned.m_Renderer = renderer;
    return renderer;
}

void SkinnedModel::OnEnable() {
    // Events sent while this was disabled were missed, so it catches up here.
    Refresh();
    GlobalEvents::OnIslandSkinSet.Add(this, &SkinnedModel::Refresh);
}

void SkinnedModel::OnDisable() {
    GlobalEvents::OnIslandSkinSet.Remove(this, &SkinnedModel::Refresh);
}

void SkinnedModel::Refresh() {
    // The renderer handle is empty until AddTo fills it, after the component has been added.
    if (!m_Renderer || !IslandSkinManager::HasInstance())
        return;
    const ModelRef model = Models::Find(m_ModelName, VariantOf(IslandSkinManager::Instance()->m_CurrentSkin));
    if (model != m_Renderer->GetModel())
        m_Renderer->SetModel(model);
}

} // namespace plink
