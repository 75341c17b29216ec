#pragma once

#include "engine/core/Local.h"
#include "player_data/account/UserData.h"

#include <optional>

namespace plink {

// Carries a chosen cloud account across the reload of the main scene, to the next UserAccountManager, which restores
// it in place of the local one.
struct RecoverUserData {
    std::string staticUserId = kNoId;
    // The account's user file, already read.
    std::optional<UserData> staticUserData;
    bool staticIsRecoverOn = false;

    static const RecoverUserData& Get() { return Local<RecoverUserData>(); }
    static void Set(std::string userId, std::optional<UserData> userData, bool isRecoverOn) {
        Local<RecoverUserData>() = {std::move(userId), std::move(userData), isRecoverOn};
    }
};

} // namespace plink
