#pragma once

#include <string>
#include <string_view>

namespace plink {

// One building that the player owns, on the island or waiting in the inventory. The player record and the building
// that stands on the island share the one record through a std::shared_ptr.
struct BuildingCreatedData {
    bool m_Placed = false;
    std::string m_TechName;
    float m_PosX = 0.0f;
    float m_PosY = 0.0f;
    float m_PosZ = 0.0f;
    float m_Angle = 0.0f; // degrees about the vertical axis
    int m_Index = 0;      // its position in the player's list when it was bought

    // Its entry in the cloud save: "BUILD_TIKO_BARRACKS_ALL_01_1STAR 4 1.5 0 -2.552711 90 1;".
    std::string ToTextString() const;
    // Rounds the angle to whole degrees. False, with nothing changed, when a number does not read or is not finite.
    bool FromTextString(std::string_view techname, std::string_view index, std::string_view posx, std::string_view posy,
                        std::string_view posz, std::string_view angle, std::string_view placed);
    // The same building in the same state, give or take a hundredth in position and angle.
    bool IsSameAs(const BuildingCreatedData& otherData) const;
};

} // namespace plink
