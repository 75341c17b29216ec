/*
 * Searches the active scene again at each draw and rings what it finds, so repulsors, flyers and
 * towers need not register with it.
 */
#include "devtools/overlays/IslandGizmos.h"

#include "engine/scene/Scenes.h"
#include "foundation/settings/Global_GameSettings.h"
#include "presentation/camera/Repulsor.h"
#include "world/raids/TowerShootingScript.h"
#include "world/troops/Flyer.h"

namespace plink {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000), kGreen = Color::Hex(0x00FF00), kBlue = Color::Hex(0x0000FF);
constexpr float kDestinationRadius = 0.3f;
constexpr float kWaypointRadius = 0.1f;

} // namespace

void IslandGizmos::DrawOverlay(OverlayPainter& painter) {
    const SceneObject& scene = Scenes::ActiveRoot();
    for (const Repulsor* repulsor : scene.GetAllInChildren<Repulsor>())
        painter.WireSphere(repulsor->Owner().Position(), repulsor->m_RepulseRadius, kBlue);
    for (const Flyer* flyer : scene.GetAllInChildren<Flyer>()) {
        painter.WireSphere(flyer->m_DestinationPosition, kDestinationRadius, kRed);
        // The smaller radius tells waypoints from the destination; a flyer without waypoints shows
        // its destination alone.
        for (const Vec3& waypoint : flyer->m_IntermediateWaypoints)
            painter.WireSphere(waypoint, kWaypointRadius, kBlue);
    }
    // The range is one setting shared by the towers, so without a settings instance there is no
    // radius to draw and they are left out.
    if (Global_GameSettings::HasInstance())
        for (const TowerShootingScript* tower : scene.GetAllInChildren<TowerShootingScript>())
            painter.WireSphere(tower->Owner().Position(), Global_GameSettings::Instance()->m_TowerRange, kGreen);
}

} // namespace plink
