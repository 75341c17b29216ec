#pragma once

#include "engine/core/Math.h"

namespace plink {

// What a matrix does to the points of the x-y plane, seen from the front: takes a widget's own space to the screen.
class PlaneTransform {
public:
    explicit PlaneTransform(const Mat4& matrix) : m_Axes(Vec2(matrix[0]), Vec2(matrix[1])), m_Origin(matrix[3]) {}

    Vec2 operator()(Vec2 point) const { return m_Origin + m_Axes * point; }
    // None when the plane has been flattened to a line or a point.
    std::optional<Vec2> Undo(Vec2 point) const {
        if (glm::determinant(m_Axes) == 0.0f)
            return std::nullopt;
        return glm::inverse(m_Axes) * (point - m_Origin);
    }
    Rect BoundsOf(const Rect& rect) const {
        const Vec2 center = (*this)(rect.Center());
        const Vec2 reach = (glm::abs(m_Axes[0]) * rect.Size().x + glm::abs(m_Axes[1]) * rect.Size().y) * 0.5f;
        return {center - reach, center + reach};
    }

private:
    glm::mat2 m_Axes;
    Vec2 m_Origin;
};

} // namespace plink
