#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace plink {

// For each pixel of an anti-aliased shape, the distance in pixels to the shape's edge: positive inside it.
std::vector<float> SignedDistances(std::span<const std::uint8_t> coverage, glm::ivec2 size);

} // namespace plink
