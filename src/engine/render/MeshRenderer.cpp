/*
 * Ties a shared model to a tree of scene objects and draws it in whatever pose they have. Setting
 * a model finds or makes one object per joint and keeps handles to them in the model's joint
 * order. Drawing reads their world matrices back in that same order, so a recoloured model may
 * stand in only if it has as many joints.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Models.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/RunningSet.h"
#include "engine/scene/SceneObject.h"

namespace plink {
namespace {

constexpr const char* kShadowName = "Shadow";

} // namespace

void MeshRenderer::SetModel(ModelRef model) {
    m_Model = std::move(model);
    // Zero marks the recoloured model as stale, so that ShownModel looks one up for the new model.
    m_RecoloredAs = 0;
    // Joint 0 is the owner itself. As parents come before their children, the parent's entry is
    // already filled in when a joint asks for it.
    m_Joints.assign(1, Owner());
    if (m_Model) {
        for (const ModelJoint& joint : std::span(m_Model->joints).subspan(1)) {
            SceneObject& parent = *m_Joints[joint.parent];
            SceneObject* existing = parent.Find(joint.name);
            SceneObject& object = existing ? *existing : parent.AddChild(joint.name);
            object.SetLocalPosition(joint.position);
            object.SetLocalRotation(joint.rotation);
            object.SetLocalScale(1.0f);
            m_Joints.emplace_back(object);
        }
    }
    PlaceShadow();
}

bool MeshRenderer::IsVisible() const {
    const Camera* camera = Camera::Main();
    return IsRunning() && m_Model && camera && DrawList::CanShow(camera->GetView(), *m_Model, Owner().WorldMatrix());
}

void MeshRenderer::Draw(DrawList& list) {
    if (!m_Model || m_Material.Solidity() <= 0.0f || !DrawList::CanShow(list.m_View, *m_Model, Owner().WorldMatrix()))
        return;
    const std::span<Mat4> matrices = list.AddPosedModel(ShownModel(), m_Material);
    for (std::size_t i = 0; i < matrices.size(); ++i) {
        // The handle may have lost its object, in which case the joint is treated as hidden.
        const SceneObject* joint = m_Joints[i].Get();
        // A hidden joint's triangles collapse to a point.
        matrices[i] = joint && joint->IsActive() ? joint->WorldMatrix() : Mat4(0.0f);
    }
}

void MeshRenderer::OnEnable() {
    RunningSet<MeshRenderer>::Join(this);
}

void MeshRenderer::OnDisable() {
    RunningSet<MeshRenderer>::Leave(this);
}

// An existing shadow is kept when the new model casts none and merely gets an empty list of blobs.
void MeshRenderer::PlaceShadow() {
    std::vector<ShadowBlob> blobs = m_Model ? m_Model->shadows : std::vector<ShadowBlob>();
    const SceneObject* object = Owner().Find(kShadowName);
    BlobShadow* shadow = object ? object->Get<BlobShadow>() : nullptr;
    if (!shadow && !blobs.empty()) {
        shadow = &Owner().AddChild(kShadowName).Add<BlobShadow>();
        shadow->m_Caster = this;
    }
    if (shadow)
        shadow->m_Blobs = std::move(blobs);
}

const Model& MeshRenderer::ShownModel() {
    if (m_Material.whichTexture <= 0)
        return *m_Model;
    if (m_RecoloredAs != m_Material.whichTexture) {
        // Remembered before the lookup, so that a variant that is not found is not looked up again
        // at every draw.
        m_RecoloredAs = m_Material.whichTexture;
        ModelVariant variant = m_Model->variant;
        variant.tags.insert("texture" + std::to_string(m_RecoloredAs));
        m_Recolored = Models::Find(m_Model->name, variant);
    }
    return m_Recolored && m_Recolored->joints.size() == m_Joints.size() ? *m_Recolored : *m_Model;
}

} // namespace plink
