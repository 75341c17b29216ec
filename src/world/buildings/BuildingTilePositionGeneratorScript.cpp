/*
 * Finds which hex positions around a building lie under its mesh. GeneratePositions lists the
 * centre and two rings around it, then casts a ray down at each position against the triangles of
 * the first renderer found among the children. The hits become m_PossibleTilePositions.
 */
#include "world/buildings/BuildingTilePositionGeneratorScript.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "world/tiles/PrebakedHexData.h"

namespace plink {

namespace {

// Ring n has 6 * n positions, so two rings and the centre make 1 + 6 + 12 = 19.
constexpr int kRings = 2;
constexpr int kSides = 6;
// The ray starts 20 above the position and is 25 long, so it reaches 5 below it.
constexpr float kRayStartHeight = 20.0f;
constexpr float kRayLength = 25.0f;

// How far along the ray it meets the triangle, from either side.
std::optional<float> HitTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    // The slack keeps a ray that falls on an edge shared by two triangles from missing both
    // through rounding.
    constexpr float kEdgeSlack = 1e-5f;
    const glm::mat3 edges(b - a, c - a, -ray.direction);
    // A determinant near zero means that the ray runs parallel to the triangle or the triangle has
    // no area, and the inverse would be useless.
    if (std::abs(glm::determinant(edges)) < 1e-9f)
        return std::nullopt;
    const Vec3 hit = glm::inverse(edges) * (ray.origin - a);
    const bool inside = hit.x >= -kEdgeSlack && hit.y >= -kEdgeSlack && hit.x + hit.y <= 1.0f + kEdgeSlack;
    return inside && hit.z >= 0.0f ? std::optional(hit.z) : std::nullopt;
}

bool Covers(const MeshRenderer& renderer, Vec3 position) {
    const Model& model = *renderer.GetModel();
    const auto corner = [&](std::size_t index) {
        const ModelVertex& vertex = model.vertices[model.indices[index]];
        return renderer.Owner().ToWorldPoint(Vec3(model.joints[vertex.joint].toModel * Vec4(vertex.position, 1.0f)));
    };
    const Ray ray{position + kUp * kRayStartHeight, -kUp};
    for (std::size_t first = 0; first < model.indices.size(); first += 3) {
        const auto distance = HitTriangle(ray, corner(first), corner(first + 1), corner(first + 2));
        if (distance && *distance <= kRayLength)
            return true;
    }
    return false;
}

} // namespace

void BuildingTilePositionGeneratorScript::GeneratePositions() {
    m_PositionsToCheck = {Owner().Position()};
    m_DirectionToCheck = {Owner().Forward()};
    for (int ring = 1; ring <= kRings; ++ring) {
        Vec3 position = Owner().Position() + Owner().Forward() * (PrebakedHexData::kPitch * float(ring));
        for (int step = 0; step < kSides * ring; ++step) {
            const int side = step / ring;
            // This is the heading to the next position along the ring, not outward from the
            // centre. In ring 2, steps 0 and 1 head at 120 degrees, steps 2 and 3 at 180.
            const Vec3 direction = AngleAxis(120.0f + 60.0f * float(side), kUp) * Owner().Forward();
            m_PositionsToCheck.push_back(position);
            m_DirectionToCheck.push_back(direction);
            position += direction * PrebakedHexData::kPitch;
        }
    }

    // m_IsPartOfBuilding gets one entry per checked position, in the same order, so both lists are
    // emptied before a new run. Without a renderer or model every entry is false.
    m_IsPartOfBuilding.clear();
    m_PossibleTilePositions.clear();
    const auto* renderer = Owner().GetInChildren<MeshRenderer>();
    for (const Vec3& position : m_PositionsToCheck) {
        m_IsPartOfBuilding.push_back(renderer && renderer->GetModel() && Covers(*renderer, position));
        if (m_IsPartOfBuilding.back())
            m_PossibleTilePositions.push_back(position);
    }
}

} // namespace plink
