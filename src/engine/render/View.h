#pragma once

#include "engine/core/Math.h"

#include <array>

namespace plink {

// A camera's place and lens at one moment.
class View {
public:
    View() : View(Vec3(0.0f), kNoRotation, Mat4(1.0f)) {}
    // The projection is OpenGL's, which looks along -z: this is where the world's left-handed space is converted.
    View(Vec3 position, Quat rotation, const Mat4& projection);

    Vec3 Position() const { return m_Position; }
    Quat Rotation() const { return m_Rotation; }
    const Mat4& WorldToClip() const { return m_WorldToClip; }
    // False only if the sphere is wholly out of sight.
    bool Sees(Vec3 center, float radius) const;

private:
    Vec3 m_Position;
    Quat m_Rotation;
    Mat4 m_WorldToClip;
    std::array<Vec4, 6> m_Planes;
};

} // namespace plink
