/*
 * Builds a camera's world-to-clip matrix, and from it the six planes against which Sees tests
 * spheres.
 */
#include "engine/render/View.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace plink {

View::View(Vec3 position, Quat rotation, const Mat4& projection)
    : m_Position(position), m_Rotation(rotation),
      m_WorldToClip(glm::scale(projection, Vec3(1.0f, 1.0f, -1.0f)) *
                    glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position)) {
    for (int i = 0; i < int(m_Planes.size()); ++i) {
        // Inside the view, x, y and z lie between -w and w, so i = 3 gives the plane w - y.
        const Vec4 plane = glm::row(m_WorldToClip, 3) + glm::row(m_WorldToClip, i / 2) * (i % 2 ? -1.0f : 1.0f);
        // Unit normals make the dot product in Sees a distance that can be compared with a radius.
        m_Planes[i] = plane / glm::length(Vec3(plane));
    }
}

bool View::Sees(Vec3 center, float radius) const {
    return std::ranges::all_of(m_Planes,
                               [&](const Vec4& plane) { return glm::dot(Vec3(plane), center) + plane.w >= -radius; });
}

} // namespace plink
