#pragma once

namespace plink {

// A range of HQ levels, and how many levels climbed within it earn one more Spark at a prestige.
struct PrestigeLevelIntervalData {
    int m_MinLevel = 0;
    int m_MaxLevel = -1; // not included; -1: open-ended
    int m_LevelInterval = 0;
};

} // namespace plink
