#pragma once

#include "foundation/Singleton.h"
#include "presentation/camera/Camera_Repulsor.h"
#include "world/troops/AI_AirRepulsor.h"
#include "world/troops/AI_DynamicAirRepulsor.h"

namespace plink {

// Knows the spheres that flying troops, pirates and the camera keep out of, each kind in the order of registering.
class AIManager : public Singleton<AIManager> {
public:
    void AddAirRepulsors(AI_AirRepulsor& repulsor) { m_Repulsors.emplace_back(repulsor); }
    void RemoveAirRepulsors(const AI_AirRepulsor& repulsor) { std::erase(m_Repulsors, &repulsor); }
    void AddCameraRepulsor(Camera_Repulsor& repulsor) { m_CameraRepulsors.emplace_back(repulsor); }
    void RemoveCameraRepulsor(const Camera_Repulsor& repulsor) { std::erase(m_CameraRepulsors, &repulsor); }
    void AddToDynamicAirRepulsors(AI_DynamicAirRepulsor& repulsor) { m_DynamicAirRepulsors.emplace_back(repulsor); }
    void RemoveFromDynamicAirRepulsors(const AI_DynamicAirRepulsor& repulsor) {
        std::erase(m_DynamicAirRepulsors, &repulsor);
    }

    // These find no spheres while there is no manager.

    // The first air repulsor that holds the point, or null.
    static const AI_AirRepulsor* AirRepulsorAt(Vec3 point);
    // Each moves the point out of every sphere of its kind in turn, once.
    static Vec3 PushedOutOfAirRepulsors(Vec3 point);
    static Vec3 PushedOutOfCameraRepulsors(Vec3 point);
    static Vec3 PushedOutOfOtherShips(const SceneObject& ship, Vec3 point);
    // Bends a flyer's step around the air repulsors. It gets no deeper into one than it is already or than its goal
    // lies, so it can take off and land.
    static Vec3 SlideAroundAirRepulsors(Vec3 from, Vec3 to, Vec3 goal);

    std::vector<Handle<AI_AirRepulsor>> m_Repulsors;
    std::vector<Handle<Camera_Repulsor>> m_CameraRepulsors;
    std::vector<Handle<AI_DynamicAirRepulsor>> m_DynamicAirRepulsors;
};

} // namespace plink
