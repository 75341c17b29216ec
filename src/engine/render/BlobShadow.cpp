#include "engine/render/BlobShadow.h"

#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SoftDot.h"
#include "engine/scene/RunningSet.h"
#include "engine/scene/SceneObject.h"

namespace plink {
namespace {

constexpr Color kShade = Color::Hex(0x14284B);
// Clear of the ground that it lies on.
constexpr float kLift = 0.012f;
// The dot fades out before its edge, so it is drawn wider than the shadow's size.
constexpr float kReach = 0.68f;

} // namespace

void BlobShadow::Draw(DrawList& list) const {
    const MeshRenderer* caster = m_Caster.Get();
    if (caster && !caster->IsRunning())
        return;
    const Color color = kShade.WithAlpha(m_Opacity * (caster ? caster->m_Material.Solidity() : 1.0f));
    const Mat4& toWorld = Owner().WorldMatrix();
    const auto level = [&](Vec3 direction) { return glm::mat3(toWorld) * direction * Vec3(kReach, 0.0f, kReach); };
    for (const ShadowBlob& blob : m_Blobs) {
        const Vec3 center = Owner().ToWorldPoint(blob.center) + kUp * kLift;
        const Vec3 right = level(blob.width), ahead = level(blob.depth);
        if (list.m_View.Sees(center, glm::length(right + ahead)))
            list.AddQuad(SoftDot(), Quad::Around(center, right, ahead, color), QuadLayer::Shadows);
    }
}

void BlobShadow::OnEnable() {
    RunningSet<BlobShadow>::Join(this);
}

void BlobShadow::OnDisable() {
    RunningSet<BlobShadow>::Leave(this);
}

} // namespace plink
