/*
 * Holds the Spark prices as a fixed table and looks them up by prestige level and variation,
 * answering with no value outside the table.
 */
#include "economy/prestige/SparkCostData.h"

namespace plink {

namespace {

// Must match the number of enumerators in SparkCostVariation, whose order is the order of the
// columns.
constexpr int kVariationCount = 6;

// A row for each prestige level and a column for each variation.
constexpr int kCosts[SparkCostData::kLevelCount][kVariationCount] = {
    {3, 4, 5, 6, 7, 10},
    {7, 9, 12, 14, 17, 24},
    {12, 16, 20, 24, 28, 40},
    {15, 20, 25, 30, 35, 50},
    {24, 32, 40, 48, 56, 80},
    {36, 48, 60, 72, 84, 120},
    {48, 64, 80, 96, 112, 160},
    {63, 84, 105, 126, 147, 210},
    {78, 104, 130, 156, 182, 260},
    {96, 128, 160, 192, 224, 320},
    {117, 156, 195, 234, 273, 390},
    {141, 188, 235, 282, 329, 470},
    {168, 224, 280, 336, 392, 560},
    {201, 268, 335, 402, 469, 670},
    {243, 324, 405, 486, 567, 810},
    {297, 396, 495, 594, 693, 990},
    {375, 500, 625, 750, 875, 1250},
    {480, 640, 800, 960, 1120, 1600},
    {633, 844, 1055, 1266, 1477, 2110},
    {837, 1116, 1395, 1674, 1953, 2790},
    {1131, 1508, 1885, 2262, 2639, 3770},
    {1500, 2000, 2500, 3000, 3500, 5000},
    {2067, 2756, 3445, 4134, 4823, 6890},
    {2820, 3760, 4700, 5640, 6580, 9400},
    {3900, 5200, 6500, 7800, 9100, 13000},
};

} // namespace

std::optional<int> SparkCostData::GetCost(SparkCostVariation variation, int prestigeLevel) {
    const int column = static_cast<int>(variation);
    // Both indices are checked before the table is read. VARIATION4 is column 3, so level 0 costs
    // 6 and level 24 costs 7800, while level 25 has no price.
    if (prestigeLevel < 0 || prestigeLevel >= kLevelCount || column < 0 || column >= kVariationCount)
        return std::nullopt;
    return kCosts[prestigeLevel][column];
}

} // namespace plink
