#pragma once

#include "economy/prestige/FacilityPrestigeData.h"
#include "engine/core/Math.h"
#include "engine/render/Picture.h"
#include "engine/scene/Templates.h"
#include "foundation/numbers/PlinkNumber.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace plink {

// One of the island's fixed production buildings: its prices, its income, where it stands and how the camera looks at
// it. Its position in the settings' list is its index in saves and achievements.
struct FacilityData {
    ObjectTemplate m_OriginalTemplate;
    std::vector<ObjectTemplate> m_AlternativeTemplates;
    std::string m_FacilityName; // the key of its saves and the stem of its text ids
    Picture m_IconSprite;
    std::string m_FirstUpgradeCost; // the stored form of a PlinkNumber
    float m_UpgradeCostMultiplier = 1.0f;
    int m_BaseIncomeRate = 0;
    int m_IncomeRatePerLevel = 0;
    int hqUnlockLevel = 0;
    Vec3 m_Position{0.0f};
    float m_Yaw = 0.0f;
    Vec3 m_InspectCameraAnchor{0.0f};
    float m_InspectCameraAngle = 0.0f;
    float m_InspectCameraTiltAngle = 0.0f;
    float m_InspectCameraZoomValue = 0.0f;
    std::optional<FacilityPrestigeData> m_PrestigeData;

    // The price of that many levels from the current one. It is remembered, so asking on every refresh is cheap.
    PlinkNumber GetUpgradeCost(int currLevel, int levelMultiplier) const;
    // Forgets every remembered price.
    void ResetUpgradeLevel() const;

private:
    struct RememberedCost {
        int level = -1;
        int levels = -1;
        PlinkNumber cost;
    };

    const PlinkNumber& GetBaseCost(int level) const;

    mutable RememberedCost m_LastCachedBaseLevelCost;
    // One total, or one for each buy multiplier.
    mutable std::array<RememberedCost, 3> m_LastCachedUpgradeCosts;
};

} // namespace plink
