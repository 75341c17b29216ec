#pragma once

namespace plink {

// The saved level of one boost. The player record keeps one per boost, in the order of BoostType.
struct BoostSaveData {
    int m_BoostType = 0;  // a BoostType value
    int m_BoostLevel = 0; // 0 until the boost is unlocked
};

} // namespace plink
