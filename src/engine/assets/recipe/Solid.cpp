/*
 * Builds a closed mesh from outlines and turns it into shaded triangles. The constructor welds the
 * outlines' points into one shared list, spans faces between neighbouring outlines, caps the open
 * ends and settles the winding. Faces hold indices into that list, which is how Shade finds the
 * faces that meet at a point. Shade works from the points as they stand, so a caller that moves
 * them must do so first; the winding is not looked at again.
 */
#include "engine/assets/recipe/Solid.h"

#include <array>
#include <map>
#include <numeric>

namespace plink {
namespace {

// Points that are closer than one such step are the same point.
constexpr float kWeldStepsPerUnit = 20000.0f;
// Normals with this cosine between them are about 0.8 degrees apart.
constexpr float kSameNormal = 0.9999f;

} // namespace

Solid::Solid(std::span<const Outline> outlines, bool isRing) {
    std::map<std::array<long, 3>, int> known;
    std::vector<std::vector<int>> loops;
    for (const Outline& outline : outlines) {
        std::vector<int>& loop = loops.emplace_back();
        for (const Vec3& point : outline) {
            const Vec3 cell = point * kWeldStepsPerUnit;
            // Points that round to the same cell share the index of the first: x = 1.00002 gives
            // 20000.4 and so cell 20000, just as x = 1 does. AddFace needs shared indices to
            // notice collapsed edges.
            const auto [entry, isNew] =
                known.try_emplace({std::lround(cell.x), std::lround(cell.y), std::lround(cell.z)}, m_Points.size());
            if (isNew)
                m_Points.push_back(point);
            loop.push_back(entry->second);
        }
    }

    // Three outlines give two steps when open; a ring has a third, in which the modulo leads back
    // to outline 0. An open solid needs at least one outline.
    for (std::size_t step = 0; step < loops.size() - (isRing ? 0 : 1); ++step) {
        const std::vector<int>& from = loops[step];
        const std::vector<int>& to = loops[(step + 1) % loops.size()];
        for (std::size_t i = 0; i < from.size(); ++i) {
            const std::size_t next = (i + 1) % from.size();
            AddFace({from[i], from[next], to[next], to[i]}, step % 2 == 1, i % 2 == 1);
        }
    }
    if (!isRing) {
        // The first cap runs backwards so that it crosses the edges it shares with the sides in
        // the opposite direction, as the last cap does by itself. TurnOutward flips all faces or
        // none, so they must agree.
        AddFace({loops.front().rbegin(), loops.front().rend()}, false, false);
        AddFace(loops.back(), false, false);
    }
    TurnOutward();
}

Bounds Solid::GetBounds() const {
    Bounds bounds{m_Points.front(), m_Points.front()};
    for (const Vec3& point : m_Points)
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

Solid::Surface Solid::Shade(float creaseDegrees, Pattern pattern) const {
    std::vector<Vec3> areaNormals, normals;
    std::vector<std::vector<int>> facesAt(m_Points.size());
    for (const Face& face : m_Faces) {
        for (const int point : face.points)
            facesAt[point].push_back(int(normals.size()));
        const Vec3 areaNormal = areaNormals.emplace_back(AreaNormal(face));
        const float length = glm::length(areaNormal);
        normals.push_back(length > 0.0f ? areaNormal / length : kUp);
    }

    Surface surface;
    // At 30 degrees the limit is 0.866. A cube's faces meet with a cosine of 0 and stay flat, so
    // its 8 points become 24 corners.
    const float creaseCosine = std::cos(creaseDegrees * kDegreesToRadians);
    std::vector<std::vector<std::uint32_t>> cornersAt(m_Points.size());
    const auto cornerOf = [&](int point, Vec3 faceNormal, bool secondColor) {
        Vec3 sum(0.0f);
        for (const int other : facesAt[point])
            if (glm::dot(normals[other], faceNormal) >= creaseCosine)
                sum += areaNormals[other];
        const Vec3 normal = glm::length(sum) > 0.0f ? glm::normalize(sum) : faceNormal;
        for (const std::uint32_t index : cornersAt[point]) {
            const Corner& corner = surface.corners[index];
            if (corner.secondColor == secondColor && glm::dot(corner.normal, normal) > kSameNormal)
                return index;
        }
        surface.corners.push_back({m_Points[point], normal, secondColor});
        return cornersAt[point].emplace_back(surface.corners.size() - 1);
    };
    for (std::size_t i = 0; i < m_Faces.size(); ++i) {
        const Face& face = m_Faces[i];
        const bool second = pattern == Pattern::Stripes ? face.oddStripe : pattern == Pattern::Bands && face.oddBand;
        for (const int place : Triangulate(face, normals[i]))
            surface.indices.push_back(cornerOf(face.points[place], normals[i], second));
    }
    return surface;
}

// Welded points repeat where outlines are pinched: {4, 4, 7, 6} becomes the triangle {4, 7, 6},
// while {2, 5, 5, 2} shrinks to two points and is dropped. The list must not be empty.
void Solid::AddFace(std::vector<int> points, bool oddStripe, bool oddBand) {
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.front() == points.back())
        points.pop_back();
    if (points.size() >= 3)
        m_Faces.push_back({std::move(points), oddStripe, oddBand});
}

void Solid::TurnOutward() {
    // Adds up six times the signed volume, which is negative when the faces point inward.
    float volume = 0.0f;
    for (const Face& face : m_Faces)
        volume += glm::dot(m_Points[face.points.front()] - m_Points.front(), AreaNormal(face));
    if (volume < 0.0f)
        for (Face& face : m_Faces)
            std::ranges::reverse(face.points);
}

Vec3 Solid::AreaNormal(const Face& face) const {
    const Vec3 first = m_Points[face.points.front()];
    Vec3 sum(0.0f);
    for (std::size_t i = 2; i < face.points.size(); ++i)
        sum += glm::cross(m_Points[face.points[i - 1]] - first, m_Points[face.points[i]] - first);
    return sum;
}

// Cuts off one corner after another that holds no other point, which works for concave faces too.
std::vector<int> Solid::Triangulate(const Face& face, Vec3 normal) const {
    const auto turn = [&](int a, int b, int c) {
        const Vec3 origin = m_Points[face.points[a]];
        return glm::dot(glm::cross(m_Points[face.points[b]] - origin, m_Points[face.points[c]] - origin), normal);
    };
    std::vector<int> left(face.points.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> triangles;
    // A square is cut at place 0 into {3, 0, 1}, then at place 1 into {3, 1, 2}, which keeps the
    // winding. After a cut the next place slides into position, so only a refusal moves on. Once
    // every remaining place has been refused in a row, the next is cut regardless, so the loop
    // ends.
    for (std::size_t at = 0, refused = 0; left.size() >= 3; at %= left.size()) {
        const int a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
        const bool isEar = turn(a, b, c) > 0.0f && std::ranges::none_of(left, [&](int p) {
                               return p != a && p != b && p != c && turn(a, b, p) >= 0.0f && turn(b, c, p) >= 0.0f &&
                                      turn(c, a, p) >= 0.0f;
                           });
        // An outline that crosses itself has no such corner, and is cut anywhere.
        if (isEar || ++refused > left.size()) {
            // Tapering can squeeze a triangle to a line.
            if (turn(a, b, c) != 0.0f)
                triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + std::ptrdiff_t(at));
            refused = 0;
        } else {
            ++at;
        }
    }
    return triangles;
}

} // namespace plink
