#pragma once

#include "player_data/account/UserBuildingsData.h"
#include "player_data/account/UserTroopsData.h"
#include "player_data/saves/SaveFileType.h"

#include <optional>

namespace plink {

// The two item files, "Data/building.dat" and "Data/troop.dat". A save replaces the file whole and atomically. A load
// gives nothing when the file is missing or makes no sense; such a file is set aside, so that no save overwrites it.
class LoadingSavingInterface {
public:
    static std::optional<UserBuildingsData> LoadBuildingData();
    static void SaveBuildingData(const UserBuildingsData& buildingData);
    static void DeleteBuildingData();

    static std::optional<UserTroopsData> LoadTroopData();
    static void SaveTroopData(const UserTroopsData& troopData);
    static void DeleteTroopData();

    // A load has found the kind's file gone or damaged, so the device lacks items that the cloud may still have. This
    // outlasts restarts and later saves, until ItemRescue has asked the cloud.
    static bool IsLost(SaveFileType kind);
    static void ForgetLoss(SaveFileType kind);
};

} // namespace plink
