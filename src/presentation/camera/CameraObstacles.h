#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace plink {

class Collider;
class MeshRenderer;
class SceneObject;

// A solid box of the island that the camera may neither stand in nor look through: the HQ's head, a building, the
// island itself. It is kept in its object's own space, so that it turns and grows with the object.
class CameraObstacle {
public:
    // `standOff` is how much farther than its margin the camera keeps from it when it holds the anchor, so that a view
    // of something in it or at its foot, like the home view at the foot of the head, takes in more than one face.
    CameraObstacle(const Bounds& box, const Mat4& world, float standOff = 0.0f);

    // The distances along the line from the point, whose direction has length 1, between which the line is inside the
    // box grown all round by the margin; none when the line misses it. The first may be negative.
    std::optional<std::pair<float, float>> Crossing(Vec3 from, Vec3 direction, float margin = 0.0f) const;
    bool Contains(Vec3 point, float margin = 0.0f) const;
    float StandOff() const { return m_StandOff; }

private:
    // A ball around it in the world, so that most lines are seen to miss it at a glance. It comes first, so that a
    // glance reads no more than the start of it.
    Vec3 m_Center;
    float m_Radius = 0.0f;
    Bounds m_Box;
    Mat4 m_ToLocal;
    // World units for each unit of the box along each of its axes.
    Vec3 m_Scale;
    float m_StandOff;
};

// How near to the anchor the camera may stand along a direction, and how far: nearer, it would be inside an obstacle
// that holds the anchor; farther, an obstacle would stand between it and the anchor. Obstacles that the line only
// passes close by leave gaps in the stretch, in which the camera may not stand either.
struct ClearStretch {
    // Nearer than this, a view is too close to be any use.
    static constexpr float kNearestView = 1.0f;

    float nearest = 0.0f;
    float farthest = 0.0f;
    // Past every obstacle that the line meets from the anchor on without a gap between them.
    float beyond = 0.0f;
    std::span<const std::pair<float, float>> gaps;

    bool IsOpen() const { return nearest <= farthest; }
    // The distance nearest to the wanted one in the open stretch and outside its gaps. Where there is no open
    // stretch, the camera stands in front of what is in the way if that leaves it a view, and else past it all, where
    // something hides the anchor; it is never inside anything.
    float Clamp(float wanted) const;
};

// The obstacles as they stand now, and lines tested against them. It keeps its lists from one frame to the next, so
// that a frame allocates nothing, and it looks for the obstacles again only once the island has changed: in the other
// frames it only takes their places anew.
class CameraObstacles {
public:
    // The HQ's head with its pedestal, every building that stands on the island, and the island's body with its islets.
    void Find();
    std::span<const CameraObstacle> All() const { return m_Obstacles; }
    // The stretch's gaps last until the next call. Where the anchor need not be seen, what stands between it and the
    // camera is only one more gap, which the camera may stand beyond.
    ClearStretch Along(Vec3 anchor, Vec3 direction, float margin, bool keepAnchorInSight = true);

private:
    std::vector<CameraObstacle> m_Obstacles;
    std::vector<std::pair<float, float>> m_Crossings;
    std::vector<std::pair<float, float>> m_Gaps;

    // Something that may stand in the way, and the obstacle last made of it with the place and box it was made for.
    struct Source {
        Handle<MeshRenderer> model;
        Handle<Collider> collider;
        float standOff = 0.0f;
        std::optional<CameraObstacle> made;
        Mat4 madeAt{0.0f};
        Bounds madeOf;

        // None while it is hidden or going.
        const CameraObstacle* Now();
    };
    // The objects of a tree in the order in which a walk meets them, so as to tell cheaply that one has come or gone
    // or that a hidden one has been shown; with the models found below those that show.
    struct Tree {
        struct Node {
            Handle<const SceneObject> object;
            bool active = false;
            int children = 0;
            int components = 0;
        };
        std::vector<Node> nodes;
        std::vector<Source> models;

        void Follow(const SceneObject* root, float standOff);
        bool Holds(const SceneObject* root) const;
        void Take(const SceneObject& object, float standOff);
    };
    // A running collider, and whether it is a building's.
    struct Running {
        Source source;
        bool isBuilding = false;
    };

    void FollowColliders();
    const SceneObject* ShownIsland();

    Tree m_Head;
    Tree m_Island;
    // Every running collider, in the order in which they run.
    std::vector<Running> m_Colliders;
    std::vector<Running> m_NextColliders;
    // How often colliders had started or stopped running when they were last followed.
    std::uint64_t m_ColliderChanges = 0;
    // The island skin that was shown, and the objects of the skins among which it was found.
    int m_IslandSkin = -1;
    std::vector<Handle<const SceneObject>> m_Skins;
    Handle<const SceneObject> m_ShownIsland;
};

} // namespace plink
