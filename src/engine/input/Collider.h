#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace plink {

class Collider;

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{0.0f};
    float distance = 0.0f;
};

// The shape by which a 3D object is touched, in its object's own space. Only running colliders are hit.
class Collider : public Component {
public:
    void SetBox(const Bounds& box);
    void SetSphere(Vec3 center, float radius);
    // An upright six-sided prism that fills the box, with corners toward the ends of the longer of its x and z sides.
    void SetHexagon(const Bounds& box);
    const Bounds& LocalBounds() const { return m_Bounds; }

    // The distance along the world ray, whose direction has length 1.
    std::optional<float> Hit(const Ray& ray) const;
    // The nearest hit among all running colliders.
    static std::optional<RayHit> Cast(const Ray& ray);

private:
    enum class Shape { Box, Sphere, Hexagon };

    void OnEnable() override;
    void OnDisable() override;

    Shape m_Shape = Shape::Box;
    Bounds m_Bounds{Vec3(-0.5f), Vec3(0.5f)};
};

} // namespace plink
