/*
 * Finds where a world ray meets a component's shape by moving the ray into the object's space and
 * testing it there. Colliders enter a shared set when enabled and leave it when disabled, and the
 * static cast tests that set for the nearest hit.
 */
#include "engine/input/Collider.h"

#include "engine/scene/RunningSet.h"
#include "engine/scene/SceneObject.h"

#include <limits>

namespace plink {

namespace {

// The prism is where four slabs overlap: one between its top and bottom and three between opposite sides.
std::optional<float> HitHexagon(const Ray& ray, const Bounds& box) {
    const Vec3 half = box.Size() * 0.5f;
    const bool cornersAlongZ = half.z >= half.x;
    const Vec3 toSide = cornersAlongZ ? kRight / half.x : kForward / half.z;
    const Vec3 toCorner = cornersAlongZ ? kForward / half.z : kRight / half.x;

    float enter = 0.0f;
    float leave = std::numeric_limits<float>::max();
    // Each axis is scaled so that its slab spans -1 to 1. The slanted pair meets at the corners,
    // and at a side it narrows the corner axis to -0.5 to 0.5.
    for (const Vec3& axis : {kUp / half.y, toSide, toCorner + toSide * 0.5f, toCorner - toSide * 0.5f}) {
        const float start = glm::dot(ray.origin - box.Center(), axis);
        const float speed = glm::dot(ray.direction, axis);
        if (speed == 0.0f) {
            if (std::abs(start) > 1.0f)
                return std::nullopt;
            continue;
        }
        // With start -3 and speed 0.5 the slab is entered at 4 and left at 8. Because enter begins
        // at 0, a ray from inside gives 0 and a prism behind the ray is missed.
        enter = std::max(enter, std::min((-1.0f - start) / speed, (1.0f - start) / speed));
        leave = std::min(leave, std::max((-1.0f - start) / speed, (1.0f - start) / speed));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace

void Collider::SetBox(const Bounds& box) {
    m_Shape = Shape::Box;
    m_Bounds = box;
}

void Collider::SetSphere(Vec3 center, float radius) {
    m_Shape = Shape::Sphere;
    m_Bounds = {center - radius, center + radius};
}

void Collider::SetHexagon(const Bounds& box) {
    const Vec3 size = box.Size();
    // A flat box has a half size of 0, by which the hexagon test would divide.
    m_Shape = size.x > 0.0f && size.y > 0.0f && size.z > 0.0f ? Shape::Hexagon : Shape::Box;
    m_Bounds = box;
}

std::optional<float> Collider::Hit(const Ray& ray) const {
    const Mat4& world = Owner().WorldMatrix();
    if (glm::determinant(glm::mat3(world)) == 0.0f)
        return std::nullopt;
    // The direction is not normalised again, so distances along the local ray are world distances.
    const Mat4 toLocal = glm::inverse(world);
    // At a scale of 2, a direction of length 1 becomes 0.5, so a face 3 local units off gives 6.
    const Ray local{Vec3(toLocal * Vec4(ray.origin, 1.0f)), Vec3(toLocal * Vec4(ray.direction, 0.0f))};
    switch (m_Shape) {
    case Shape::Sphere:
        return local.HitSphere(m_Bounds.Center(), m_Bounds.Size().x * 0.5f);
    case Shape::Hexagon:
        return HitHexagon(local, m_Bounds);
    case Shape::Box:
        break;
    }
    return local.HitBox(m_Bounds);
}

std::optional<RayHit> Collider::Cast(const Ray& ray) {
    std::optional<RayHit> nearest;
    // On equal distances the one met first stays. A collider waiting to be destroyed is passed
    // over, so what lies behind it is hit.
    for (Collider* collider : RunningSet<Collider>::All())
        if (const auto distance = collider->Hit(ray); distance && (!nearest || *distance < nearest->distance))
            if (!collider->IsDestroyRequested())
                nearest = RayHit{collider, ray.At(*distance), *distance};
    return nearest;
}

void Collider::OnEnable() {
    RunningSet<Collider>::Join(this);
}

void Collider::OnDisable() {
    RunningSet<Collider>::Leave(this);
}

} // namespace plink
