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
    if (m_Size.x <= 0.0f || (caster && !caster->IsRunning()))
        return;
    const Mat4& toWorld = Owner().WorldMatrix();
    const Vec3 center = Vec3(toWorld[3]) + kUp * kLift;
    const Vec3 right = Vec3(toWorld[0].x, 0.0f, toWorld[0].z) * (m_Size.x * kReach);
    const Vec3 ahead = Vec3(toWorld[2].x, 0.0f, toWorld[2].z) * (m_Size.y * kReach);
    if (!list.m_View.Sees(center, glm::length(right + ahead)))
        return;
    const Quad quad{
        .corners = {center - right - ahead, center + right - ahead, center + right + ahead, center - right + ahead},
        .color = kShade.WithAlpha(m_Opacity * (caster ? caster->m_Material.Solidity() : 1.0f))};
    list.AddQuad(SoftDot(), quad, QuadLayer::Shadows);
}

void BlobShadow::OnEnable() {
    RunningSet<BlobShadow>::Join(this);
}

void BlobShadow::OnDisable() {
    RunningSet<BlobShadow>::Leave(this);
}

} // namespace plink
