#pragma once

#include "player_data/account/UserBuildingsData.h"
#include "player_data/account/UserTroopsData.h"
#include "player_data/saves/SaveFileType.h"

#include <optional>
#include <string_view>

namespace plink {

// The two item files, "Data/building.dat" and "Data/troop.dat". A save replaces the file whole, and is committed with
// the frame's preferences. Each file names the account that it belongs to and carries a checksum.
//
// A load gives nothing when the file is missing, damaged or of another account; such a file is set aside, so that no
// save overwrites it. A file from before accounts and checksums belongs to whatever account the device has, and is
// rewritten in the new form at once.
class LoadingSavingInterface {
public:
    static std::optional<UserBuildingsData> LoadBuildingData(std::string_view account);
    static void SaveBuildingData(const UserBuildingsData& buildingData, std::string_view account);
    static void DeleteBuildingData();

    static std::optional<UserTroopsData> LoadTroopData(std::string_view account);
    static void SaveTroopData(const UserTroopsData& troopData, std::string_view account);
    static void DeleteTroopData();

    // For a player who is new on this device, whose item files can only be those of an account whose preferences are
    // gone: they are kept under other names, and not loaded.
    static void SetAsideLeftovers();

    // A load has found the kind's file gone or damaged, so the device lacks items that the cloud may still have. This
    // outlasts restarts and later saves, until ItemRescue has asked the cloud.
    static bool IsLost(SaveFileType kind);
    static void ForgetLoss(SaveFileType kind);
};

} // namespace plink
