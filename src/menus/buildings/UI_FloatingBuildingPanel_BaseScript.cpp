/*
 * Moves a panel to its anchor's place on the screen on each frame, aiming at a point half a unit
 * above the anchor. Without an anchor or a main camera the panel keeps its position.
 */
#include "menus/buildings/UI_FloatingBuildingPanel_BaseScript.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace plink {

namespace {

constexpr Vec3 kHover{0.0f, 0.5f, 0.0f};

} // namespace

void UI_FloatingBuildingPanel_BaseScript::OnStart() {
    Owner().SetActive(!m_StartInactive);
}

void UI_FloatingBuildingPanel_BaseScript::OnFrame() {
    if (!m_CurrentWorldSpaceAnchor || !Camera::Main())
        return;
    const Vec3 onScreen = Camera::Main()->WorldToScreenPoint(m_CurrentWorldSpaceAnchor->Position() + kHover);
    // The projected depth is dropped, which keeps the panel at z = 0.
    Owner().SetPosition({onScreen.x, onScreen.y, 0.0f});
}

} // namespace plink
