#pragma once

namespace plink {

// The strength of the raids in one band of HQ levels. All limits are included.
struct PirateDataScript {
    int m_HQMinimumLevel = 0;
    // Negative for no limit.
    int m_HQMaximumLevel = -1;
    int m_MinimumSpawnCount = 1;
    int m_MaximumSpawnCount = 4;
    float m_TapsToKill = 30.0f;

    // Whether the player's HQ level is in the band.
    bool IsSuitableData() const;
};

} // namespace plink
