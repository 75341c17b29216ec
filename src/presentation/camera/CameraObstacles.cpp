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
// A share of a length, and a length in world units, beyond anything that rounding makes of them.
constexpr float kRounding = 1e-3f;
// An anchor on an obstacle's face, such as a troop on a building's floor, is in it.
constexpr float kOnTheSurface = 0.01f;

// World units beyond the head or a building that holds the anchor. The island holds every walking troop, so the camera
// keeps no more than its margin from the ground.
constexpr float kStandOff = 3.0f;

bool operator==(const Bounds& a, const Bounds& b) {
    return a.min == b.min && a.max == b.max;
}

} // namespace

CameraObstacle::CameraObstacle(const Bounds& box, const Mat4& world, float standOff)
    : m_Center(world * Vec4(box.Center(), 1.0f)), m_Box(box), m_ToLocal(glm::inverse(world)),
      m_Scale(glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))),
      m_StandOff(standOff) {
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local((corner & 1 ? box.max : box.min).x, (corner & 2 ? box.max : box.min).y,
                         (corner & 4 ? box.max : box.min).z);
        m_Radius = std::max(m_Radius, glm::length(Vec3(world * Vec4(local, 1.0f)) - m_Center));
    }
}

std::optional<std::pair<float, float>> CameraObstacle::Crossing(Vec3 from, Vec3 direction, float margin) const {
    // The margin moves each corner by at most its length along each of the box's three axes, and a little more than
    // rounding can take keeps a line that only touches it.
    const float reach = (m_Radius + 3.0f * margin) * (1.0f + kRounding) + kRounding;
    const Vec3 toCenter = m_Center - from;
    const float along = glm::dot(toCenter, direction);
    if (glm::dot(toCenter, toCenter) - along * along / glm::dot(direction, direction) > reach * reach)
        return std::nullopt;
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

// The head is searched again when an object below it comes, goes or shows, the island likewise or when its skin
// changes, and the buildings when a collider starts or stops running. Those found stand where they are now.
void CameraObstacles::Find() {
    m_Head.Follow(IslandHeadManager::HasInstance() ? &IslandHeadManager::Instance()->Owner() : nullptr, kStandOff);
    FollowColliders();
    m_Island.Follow(ShownIsland(), 0.0f);

    m_Obstacles.clear();
    for (Source& model : m_Head.models)
        if (const CameraObstacle* obstacle = model.Now())
            m_Obstacles.push_back(*obstacle);
    // A building in the player's hand has no running collider.
    for (Running& running : m_Colliders)
        if (running.isBuilding)
            if (const CameraObstacle* obstacle = running.source.Now())
                m_Obstacles.push_back(*obstacle);
    for (Source& model : m_Island.models)
        if (const CameraObstacle* obstacle = model.Now())
            m_Obstacles.push_back(*obstacle);
}

const CameraObstacle* CameraObstacles::Source::Now() {
    const SceneObject* object = nullptr;
    const Bounds* box = nullptr;
    if (const MeshRenderer* renderer = model.Get()) {
        object = &renderer->Owner();
        if (!renderer->IsRunning() || !renderer->GetModel() || !object->IsActive() || object->IsDestroyRequested())
            return nullptr;
        box = &renderer->GetModel()->bounds;
    } else if (const Collider* running = collider.Get()) {
        if (running->IsDestroyRequested())
            return nullptr;
        object = &running->Owner();
        box = &running->LocalBounds();
    } else {
        return nullptr;
    }
    // Most of the island stands still, and inverting its places is most of the work.
    const Mat4& world = object->WorldMatrix();
    if (!made || !(world == madeAt) || !(*box == madeOf)) {
        made.emplace(*box, world, standOff);
        madeAt = world;
        madeOf = *box;
    }
    return &*made;
}

// The walk of AddModels before it: hidden objects are not entered.
bool CameraObstacles::Tree::Holds(const SceneObject* root) const {
    if (!root)
        return nodes.empty();
    std::size_t next = 0;
    const auto holds = [&](const auto& self, const SceneObject& object) -> bool {
        if (next >= nodes.size())
            return false;
        const Node& node = nodes[next++];
        if (node.object.Get() != &object || node.active != object.IsActive() ||
            node.components != int(object.Components().size()))
            return false;
        if (!node.active)
            return true;
        if (node.children != object.ChildCount())
            return false;
        for (const SceneObject* child : object.Children())
            if (!self(self, *child))
                return false;
        return true;
    };
    return holds(holds, *root) && next == nodes.size();
}

void CameraObstacles::Tree::Follow(const SceneObject* root, float standOff) {
    if (Holds(root))
        return;
    nodes.clear();
    models.clear();
    if (root)
        Take(*root, standOff);
}

void CameraObstacles::Tree::Take(const SceneObject& object, float standOff) {
    const bool active = object.IsActive();
    nodes.push_back({&object, active, object.ChildCount(), int(object.Components().size())});
    if (!active)
        return;
    if (MeshRenderer* renderer = object.Get<MeshRenderer>())
        models.push_back({.model = renderer, .standOff = standOff});
    for (const SceneObject* child : object.Children())
        Take(*child, standOff);
}

// Colliders leave the running set in place and join it at its end, so the ones known are met again in their order.
void CameraObstacles::FollowColliders() {
    const std::span<Collider* const> running = RunningSet<Collider>::All();
    // The count starts again with another engine, whose colliders none of those known can be.
    if (RunningSet<Collider>::Changes() == m_ColliderChanges && running.size() == m_Colliders.size() &&
        (running.empty() || m_Colliders.back().source.collider))
        return;
    m_ColliderChanges = RunningSet<Collider>::Changes();
    std::erase_if(m_Colliders, [](const Running& known) { return !known.source.collider; });
    m_NextColliders.clear();
    std::size_t next = 0;
    for (Collider* collider : running) {
        std::size_t at = next;
        while (at < m_Colliders.size() && m_Colliders[at].source.collider.Get() != collider)
            ++at;
        if (at < m_Colliders.size()) {
            m_NextColliders.push_back(std::move(m_Colliders[at]));
            next = at + 1;
        } else {
            m_NextColliders.push_back({{.collider = collider, .standOff = kStandOff},
                                       collider->Owner().Get<Building_DataScript>() != nullptr});
        }
    }
    std::swap(m_Colliders, m_NextColliders);
}

// The surroundings of the island's skin stand beside it and reach far into the sky, so only the island counts.
const SceneObject* CameraObstacles::ShownIsland() {
    if (!IslandSkinManager::HasInstance()) {
        m_Skins.clear();
        m_ShownIsland = nullptr;
        return nullptr;
    }
    const IslandSkinManager& skins = *IslandSkinManager::Instance();
    const std::span<SceneObject* const> children = skins.Owner().Children();
    const int skin = int(skins.m_CurrentSkin);
    const SceneObject* island = m_ShownIsland.Get();
    if (skin == m_IslandSkin && (!island || !island->IsDestroyRequested()) &&
        std::ranges::equal(m_Skins, children, {}, [](const Handle<const SceneObject>& known) { return known.Get(); }))
        return island;
    m_IslandSkin = skin;
    m_Skins.assign(children.begin(), children.end());
    m_ShownIsland = nullptr;
    const auto& all = Global_GameSettings::Instance()->m_IslandSkins;
    if (std::size_t(skin) < all.size())
        for (const SceneObject* child : children)
            if (child->Name() == all[std::size_t(skin)].m_IslandSkinName && !child->IsDestroyRequested()) {
                m_ShownIsland = child;
                break;
            }
    return m_ShownIsland.Get();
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
