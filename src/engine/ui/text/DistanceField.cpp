#include "engine/ui/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace plink {

namespace {

constexpr float kFar = 1.0e10f;

// The squared Euclidean distance transform of Felzenszwalb and Huttenlocher: along one line, the result is the lower
// envelope of the parabolas that stand on its values.
class LineTransform {
public:
    explicit LineTransform(int longest) : m_Values(longest), m_Apexes(longest), m_Starts(longest + 1) {}

    void Apply(float* line, int length, int stride) {
        for (int i = 0; i < length; ++i)
            m_Values[i] = line[i * stride];

        int last = 0;
        m_Apexes[0] = 0;
        m_Starts[0] = -INFINITY;
        for (int i = 1; i < length; ++i) {
            while (Crossing(m_Apexes[last], i) <= m_Starts[last])
                --last;
            m_Starts[last + 1] = Crossing(m_Apexes[last], i);
            m_Apexes[++last] = i;
        }
        for (int i = 0, lowest = 0; i < length; ++i) {
            while (lowest < last && m_Starts[lowest + 1] < float(i))
                ++lowest;
            const int apex = m_Apexes[lowest];
            line[i * stride] = m_Values[apex] + float((i - apex) * (i - apex));
        }
    }

private:
    float Crossing(int a, int b) const {
        return (m_Values[b] - m_Values[a] + float(b * b - a * a)) / float(2 * (b - a));
    }

    std::vector<float> m_Values;
    std::vector<int> m_Apexes;
    std::vector<float> m_Starts;
};

// To the nearest part of the shape, or of its surroundings. A partly covered pixel says how far the edge is from it.
std::vector<float> SquaredDistances(std::span<const std::uint8_t> coverage, glm::ivec2 size, bool toShape) {
    std::vector<float> grid(coverage.size());
    std::ranges::transform(coverage, grid.begin(), [toShape](std::uint8_t covered) {
        const float share = float(toShape ? covered : 255 - covered) / 255.0f;
        const float distance = std::max(0.0f, 0.5f - share);
        return share == 0.0f ? kFar : distance * distance;
    });
    LineTransform transform(std::max(size.x, size.y));
    for (int x = 0; x < size.x; ++x)
        transform.Apply(&grid[x], size.y, size.x);
    for (int y = 0; y < size.y; ++y)
        transform.Apply(&grid[std::size_t(y) * size.x], size.x, 1);
    return grid;
}

} // namespace

std::vector<float> SignedDistances(std::span<const std::uint8_t> coverage, glm::ivec2 size) {
    std::vector<float> distances = SquaredDistances(coverage, size, false);
    std::ranges::transform(distances, SquaredDistances(coverage, size, true), distances.begin(),
                           [](float inward, float outward) { return std::sqrt(inward) - std::sqrt(outward); });
    return distances;
}

} // namespace plink
