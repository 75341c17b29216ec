#pragma once

#include "engine/core/Math.h"

#include <span>
#include <vector>

namespace plink {

// A closed surface of flat faces, on its way to becoming part of a model. Every shape is made in the same way: as a
// skin over a series of outlines.
class Solid {
public:
    using Outline = std::vector<Vec3>;

    // Which faces take the second colour: those of every other step from outline to outline, or along the outlines.
    enum class Pattern { Plain, Stripes, Bands };

    struct Corner {
        Vec3 position, normal;
        bool secondColor;
    };
    // Triangles are clockwise from outside.
    struct Surface {
        std::vector<Corner> corners;
        std::vector<std::uint32_t> indices;
    };

    // The outlines are closed loops with equally many points, which may coincide. The last one is joined to the first
    // if the solid is a ring; otherwise both are capped.
    Solid(std::span<const Outline> outlines, bool isRing);

    Bounds GetBounds() const;
    std::span<Vec3> Points() { return m_Points; }

    // Edges that turn by less than the crease are shaded as if round. Larger faces weigh more in this, so a narrow
    // bevel looks rounded while the faces beside it stay flat.
    Surface Shade(float creaseDegrees, Pattern pattern) const;

private:
    struct Face {
        std::vector<int> points;
        bool oddStripe, oddBand;
    };

    void AddFace(std::vector<int> points, bool oddStripe, bool oddBand);
    void TurnOutward();
    // Its length is twice the face's area.
    Vec3 AreaNormal(const Face& face) const;
    // Gives places within the face.
    std::vector<int> Triangulate(const Face& face, Vec3 normal) const;

    std::vector<Vec3> m_Points;
    std::vector<Face> m_Faces;
};

} // namespace plink
