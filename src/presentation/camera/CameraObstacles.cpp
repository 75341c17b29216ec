#include "presentation/camera/CameraObstacles.h"

#include "engine/input/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/RunningSet.h"
#include "engine/scene/SceneObject.h"
#include "foundation/settings/Global_GameSettings.h"
#include "world/buildings/Building_DataScript.h"
#include "world/skins/IslandHeadManager.h"
#include "world/skins/IslandSkinManager.h"

#include <limits>

namespace plink {

namespace {

constexpr float kEndless = std::numeric_limits<float>::max();
constexpr float kParallel = 1e-6f;
// An anchor on an obstacle's face, such as a troop on a building's floor, is in it.
constexpr float kOnTheSurface = 0.01f;

// World units beyond the head or a building that holds the anchor. The island holds every walking troop, so the camera
// keeps no more than its margin from the ground.
constexpr float kStandOff = 3.0f;

// The object and those below it, without a list of them, since it runs every frame.
void AddModels(std::vector<CameraObstacle>& obstacles, const SceneObject& object, float standOff) {
    if (!object.IsActive() || object.IsDestroyRequested())
        return;
    if (const MeshRenderer* renderer = object.Get<MeshRenderer>();
        renderer && renderer->IsRunning() && renderer->GetModel())
        obstacles.emplace_back(renderer->GetModel()->bounds, object.WorldMatrix(), standOff);
    for (const SceneObject* child : object.Children())
        AddModels(obstacles, *child, standOff);
}

// The surroundings of the island's skin stand beside it and reach far into the sky, so only the island counts.
const SceneObject* ShownIsland() {
    if (!IslandSkinManager::HasInstance())
        return nullptr;
    const IslandSkinManager& skins = *IslandSkinManager::Instance();
    const auto& all = Global_GameSettings::Instance()->m_IslandSkins;
    if (std::size_t(skins.m_CurrentSkin) >= all.size())
        return nullptr;
    for (const SceneObject* child : skins.Owner().Children())
        if (child->Name() == all[std::size_t(skins.m_CurrentSkin)].m_IslandSkinName && !child->IsDestroyRequested())
            return child;
    return nullptr;
}

} // namespace

CameraObstacle::CameraObstacle(const Bounds& box, const Mat4& world, float standOff)
    : m_Box(box), m_ToLocal(glm::inverse(world)),
      m_Scale(glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))),
      m_StandOff(standOff) {}

std::optional<std::pair<float, float>> CameraObstacle::Crossing(Vec3 from, Vec3 direction, float margin) const {
    if (m_Scale.x <= 0.0f || m_Scale.y <= 0.0f || m_Scale.z <= 0.0f)
        return std::nullopt;
    // The direction is not normalised again, so that distances along the local line are world distances.
    const Vec3 origin(m_ToLocal * Vec4(from, 1.0f));
    const Vec3 step(m_ToLocal * Vec4(direction, 0.0f));
    const Vec3 grow = margin / m_Scale;
    float enter = -kEndless;
    float leave = kEndless;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = m_Box.min[axis] - grow[axis];
        const float high = m_Box.max[axis] + grow[axis];
        if (std::abs(step[axis]) < kParallel) {
            if (origin[axis] < low || origin[axis] > high)
                return std::nullopt;
            continue;
        }
        const float toLow = (low - origin[axis]) / step[axis];
        const float toHigh = (high - origin[axis]) / step[axis];
        enter = std::max(enter, std::min(toLow, toHigh));
        leave = std::min(leave, std::max(toLow, toHigh));
    }
    return enter <= leave ? std::optional(std::pair(enter, leave)) : std::nullopt;
}

bool CameraObstacle::Contains(Vec3 point, float margin) const {
    const Vec3 local(m_ToLocal * Vec4(point, 1.0f));
    const Vec3 grow = margin / m_Scale;
    return glm::all(glm::greaterThan(local, m_Box.min - grow)) && glm::all(glm::lessThan(local, m_Box.max + grow));
}

float ClearStretch::Clamp(float wanted) const {
    if (!IsOpen())
        return farthest >= kNearestView ? farthest : beyond;
    const auto isFree = [this](float distance) {
        return distance >= nearest && distance <= farthest && std::ranges::none_of(gaps, [distance](const auto& gap) {
                   return distance > gap.first && distance < gap.second;
               });
    };
    float best = std::clamp(wanted, nearest, farthest);
    if (isFree(best))
        return best;
    float bestMiss = kEndless;
    for (const auto& [enter, leave] : gaps)
        for (const float end : {enter, leave})
            if (isFree(end) && std::abs(end - wanted) < bestMiss) {
                best = end;
                bestMiss = std::abs(end - wanted);
            }
    return bestMiss < kEndless ? best : nearest;
}

void CameraObstacles::Find() {
    std::vector<CameraObstacle>& obstacles = m_Obstacles;
    obstacles.clear();
    if (IslandHeadManager::HasInstance())
        AddModels(obstacles, IslandHeadManager::Instance()->Owner(), kStandOff);
    // A building in the player's hand has no running collider.
    for (const Collider* collider : RunningSet<Collider>::All())
        if (collider->Owner().Get<Building_DataScript>() && !collider->IsDestroyRequested())
            obstacles.emplace_back(collider->LocalBounds(), collider->Owner().WorldMatrix(), kStandOff);
    if (const SceneObject* island = ShownIsland())
        AddModels(obstacles, *island, 0.0f);
}

// An obstacle that holds the anchor only has to be left behind. One that the line goes through hides the anchor from
// beyond it, and one that the line only grazes, or any that hides an anchor that need not be seen, is kept out of the
// camera's way in the same manner.
ClearStretch CameraObstacles::Along(Vec3 anchor, Vec3 direction, float margin, bool keepAnchorInSight) {
    ClearStretch stretch{0.0f, kEndless, 0.0f};
    std::vector<std::pair<float, float>>& crossings = m_Crossings;
    crossings.clear();
    m_Gaps.clear();
    for (const CameraObstacle& obstacle : m_Obstacles) {
        const auto grown = obstacle.Crossing(anchor, direction, margin);
        if (!grown || grown->second <= 0.0f)
            continue;
        crossings.push_back(*grown);
        const auto solid = obstacle.Crossing(anchor, direction);
        const bool goesThrough = solid && solid->second > 0.0f;
        if (obstacle.Contains(anchor, kOnTheSurface))
            stretch.nearest = std::max(stretch.nearest, grown->second + obstacle.StandOff());
        else if (grown->first <= 0.0f && !goesThrough)
            stretch.nearest = std::max(stretch.nearest, grown->second);
        else if (goesThrough && keepAnchorInSight)
            stretch.farthest = std::min(stretch.farthest, std::max(grown->first, 0.0f));
        else
            m_Gaps.push_back(*grown);
    }
    std::ranges::sort(crossings);
    for (const auto& [enter, leave] : crossings)
        if (enter <= stretch.beyond)
            stretch.beyond = std::max(stretch.beyond, leave);
    stretch.gaps = m_Gaps;
    return stretch;
}

} // namespace plink
