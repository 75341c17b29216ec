#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace plink {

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
// that a frame allocates nothing.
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
};

} // namespace plink
