#pragma once

#include <optional>

namespace plink {

enum class SparkCostVariation { VARIATION1, VARIATION2, VARIATION3, VARIATION4, VARIATION5, VARIATION6 };

// The six tables of Spark prices for the facilities' prestige levels.
class SparkCostData {
public:
    static constexpr int kLevelCount = 25;

    // The price of going from that level to the next; none past the last level and for an unknown variation.
    static std::optional<int> GetCost(SparkCostVariation variation, int prestigeLevel);
};

} // namespace plink
