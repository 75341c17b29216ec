/*
 * Places the shadow after the animation in each frame, so that it follows the flyer's posed
 * position and not last frame's.
 */
#include "presentation/animation/Troop_AirUnit_Shadow.h"

#include "engine/render/BlobShadow.h"
#include "engine/scene/SceneObject.h"

namespace plink {

namespace {

constexpr float kFadeDistance = 0.5f;

} // namespace

void Troop_AirUnit_Shadow::OnStart() {
    m_Shadow = Owner().Get<BlobShadow>();
    m_FullOpacity = m_Shadow ? m_Shadow->m_Opacity : 0.0f;
}

void Troop_AirUnit_Shadow::OnAfterAnimation() {
    if (!m_LockYTranslation || !m_XYTranslation)
        return;
    const Vec3 above = m_XYTranslation->Position();
    Owner().SetPosition({above.x, m_ShadowHeight, above.z});
    // It scales the opacity saved in OnStart, so the fade never compounds. With a radius of 10, a
    // flyer 9.75 out gets half.
    if (m_Shadow)
        m_Shadow->m_Opacity = m_FullOpacity * Clamp01((m_GroundRadius - std::hypot(above.x, above.z)) / kFadeDistance);
}

} // namespace plink
