#pragma once

#include "player_data/saves/SaveFileType.h"

namespace plink {

// The slow throttle of a kind that changes all the time, such as the user file with every tap: its deferred changes
// are uploaded at most once per interval.
struct IntervalCloudSave {
    static constexpr float kUserIntervalSeconds = 300.0f;
    static constexpr float kOtherIntervalSeconds = 180.0f;

    explicit IntervalCloudSave(SaveFileType saveType)
        : m_SaveType(saveType),
          m_CloudSaveInterval(saveType == SaveFileType::USER ? kUserIntervalSeconds : kOtherIntervalSeconds) {}

    bool IsDue() const { return m_IsChanged && m_CloudSaveTimeElapsed > m_CloudSaveInterval; }
    void Reset() { *this = IntervalCloudSave(m_SaveType); }

    SaveFileType m_SaveType;
    bool m_IsChanged = false;
    float m_CloudSaveInterval;
    float m_CloudSaveTimeElapsed = 0.0f;
};

} // namespace plink
