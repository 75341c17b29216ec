#pragma once

#include <string>

namespace plink {

// The saved level and skin of one facility.
struct FacilitySaveData {
    std::string m_FacilityName;
    int m_FacilityLevel = 0; // 0 until the facility is built
    int m_FacilitySkinIndex = 0;
};

} // namespace plink
