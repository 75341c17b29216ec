/*
 * Keeps points out of the registered spheres in two ways: a single push through a list, and a
 * slide that bends a flyer's step around the air repulsors. Both reach the lists through
 * Registered, whose span is empty without a manager, so points then come back unchanged.
 */
#include "world/troops/AIManager.h"

namespace plink {

namespace {

// Where two spheres meet, leaving one leads into the other.
constexpr int kSlidePasses = 3;
// Without a nudge to one side, a flyer that heads dead for a sphere's centre would never get past it.
constexpr float kSwerve = 0.1f;

template <class T>
std::span<const Handle<T>> Registered(std::vector<Handle<T>> AIManager::*list) {
    return AIManager::HasInstance() ? AIManager::Instance()->*list : std::span<const Handle<T>>();
}

template <class T, class... Ship>
Vec3 PushedOut(std::vector<Handle<T>> AIManager::*list, Vec3 point, const Ship&... ship) {
    // Later spheres test the point as already moved. The order of registering can therefore change
    // the result, and a late push can lead back into an earlier sphere.
    for (const Handle<T>& repulsor : Registered(list)) {
        if (repulsor && repulsor->NeedsToRepulse(ship..., point))
            point += repulsor->GetRepulsionVector(ship..., point);
    }
    return point;
}

} // namespace

const AI_AirRepulsor* AIManager::AirRepulsorAt(Vec3 point) {
    for (const Handle<AI_AirRepulsor>& repulsor : Registered(&AIManager::m_Repulsors)) {
        if (repulsor->NeedsToRepulse(point))
            return repulsor.Get();
    }
    return nullptr;
}

Vec3 AIManager::PushedOutOfAirRepulsors(Vec3 point) {
    return PushedOut(&AIManager::m_Repulsors, point);
}

Vec3 AIManager::PushedOutOfCameraRepulsors(Vec3 point) {
    return PushedOut(&AIManager::m_CameraRepulsors, point);
}

Vec3 AIManager::PushedOutOfOtherShips(const SceneObject& ship, Vec3 point) {
    return PushedOut(&AIManager::m_DynamicAirRepulsors, point, ship);
}

Vec3 AIManager::SlideAroundAirRepulsors(Vec3 from, Vec3 to, Vec3 goal) {
    for (int pass = 0; pass < kSlidePasses && AirRepulsorAt(to); ++pass) {
        for (const Handle<AI_AirRepulsor>& repulsor : Registered(&AIManager::m_Repulsors)) {
            const Vec3 centre = repulsor->Owner().Position();
            // With radius 5, a start at 6 and a goal at 8 from the centre, a step to 4 has depth 1
            // and is set back to 5. With a start at 3 and a goal at 2, a step to 2.5 has depth
            // -0.5 and stays as it is.
            const float nearest =
                std::min({repulsor->m_RepulseRadius, glm::distance(centre, from), glm::distance(centre, goal)});
            const float depth = nearest - glm::distance(centre, to);
            if (depth <= 0.0f)
                continue;
            // Level and at right angles to the line from the centre. The next line scales the
            // result back to the permitted distance, so the swerve changes only the direction.
            const Vec3 swerve = glm::cross(kUp, Normalized(to - centre)) * (depth * kSwerve);
            to = centre + Normalized(to + swerve - centre) * nearest;
        }
    }
    return to;
}

} // namespace plink
