#pragma once

#include <string>

namespace plink {

// One segment of the HQ's price curve past the end of the HQ table. Levels are those reached by the upgrade.
struct HQ_Data {
    int m_BaseLevel = 1;
    int m_MaxLevel = -1;                          // -1: open-ended
    std::string m_BaseCostAtBaseLevel = "786084"; // the stored form of a PlinkNumber
    float m_BaseHQUpgradeMultiplier = 1.067f;     // from one level's price to the next
};

} // namespace plink
