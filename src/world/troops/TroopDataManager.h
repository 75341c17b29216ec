#pragma once

#include "foundation/Singleton.h"

#include <string>
#include <string_view>

namespace plink {

// Holds the troop table, and spawns and grants the player's troops.
class TroopDataManager : public Singleton<TroopDataManager> {
public:
    bool IsGemTroop(std::string_view techName) const;
    bool IsSeasonalTroop(std::string_view techName) const;
    void GetRewardTroop(const std::string& technicalName, int quantity, bool addToCount, bool increaseAKG);
};

} // namespace plink
