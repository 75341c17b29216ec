#pragma once

#include "engine/scene/Component.h"
#include "world/troops/TroopRace.h"
#include <string_view>

namespace plink {

// The people, number and stars that a troop's id names.
class TroopMappingData : public Component {
public:
    // Takes only an id without a colour, such as "TROOP_TIKO_01_1STAR"; any other is an error and changes nothing.
    void SetupFromName(std::string_view name);
    bool IsMatchingData(const TroopMappingData& otherData) const;
    void SetToDefaults();

    TroopRace m_Race = TroopRace::Unset;
    int m_Number = 0;
    int m_StarRating = 0;
};

} // namespace plink
