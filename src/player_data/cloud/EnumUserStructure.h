#pragma once

namespace plink {

// The members of a UserStructure, for partial updates. A value's name is the member's key in the database.
enum class EnumUserStructure {
    timestamp,
    lv,
    exp,
    rudarValue,
    rudarExponent,
    gems,
    passiveRateValue,
    passiveRateExponent,
    totBuildingPlaced,
    totBuildingBought,
    totTroopPlaced,
    totTroopBought,
    tutState,
    udid,
    sType,
    sId,
    authId,
    curSpark,
    allSpark,
    seaCurr,
    islandSkin,
    COUNT
};

} // namespace plink
