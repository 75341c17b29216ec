#pragma once

#include <string>

namespace plink {

class UserData;

// A record of the database's user table: a summary of one account, for the operator. The game writes it when the device
// is linked and after a recovery, and never reads it. The members are named as in the database.
struct UserStructure {
    UserStructure() = default;
    explicit UserStructure(const UserData& userData);

    std::string ToJson() const;

    std::string timestamp;
    int lv = 0;
    int exp = 0;
    std::string rudarValue;
    std::string rudarExponent;
    int gems = 0;
    std::string passiveRateValue;
    std::string passiveRateExponent;
    int totBuildingPlaced = 0;
    int totBuildingBought = 0;
    int totTroopPlaced = 0;
    int totTroopBought = 0;
    int tutState = 0;
    std::string udid;
    std::string sType;
    std::string sId;
    std::string authId; // null in the database while empty
    int seaCurr = 0;
    int curSpark = 0;
    int allSpark = 0;
    int islandSkin = 0;
};

} // namespace plink
