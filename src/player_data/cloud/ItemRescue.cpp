#include "player_data/cloud/ItemRescue.h"

#include "engine/core/Time.h"
#include "foundation/Logging.h"
#include "foundation/startup/Global_TransitionManager.h"
#include "foundation/utilities/EnumNames.h"
#include "hud/panels/UI_Panel.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/cloud/Connection.h"
#include "player_data/saves/LoadingSavingInterface.h"

namespace plink {

namespace {

// The cloud knows the account as this device's, and a reload would interrupt nothing.
bool IsGoodMoment() {
    return !Global_TransitionManager::Instance()->IsSceneLocked() && !UI_Panel::CoversIsland() &&
           UserAccountManager::Instance()->m_LastSaveUserDataReady && Connection::Instance()->IsCloudAvailable();
}

// Adds the items of a cloud text to the player's, and tells whether there were any; `count` tells how many the items
// hold, and `takeNew` makes the owned list again once there are new ones. A text that is not read whole gives nothing,
// and leaves the player's items as they were.
template <class Items>
std::optional<bool> AddItems(UserAccountManager& account, std::string_view text, Items& items,
                             bool (UserData::*load)(std::string_view), auto count, auto takeNew) {
    const Items before = items;
    if (!(account.m_UserData.*load)(text)) {
        items = before;
        return std::nullopt;
    }
    if (count(items) == count(before)) {
        items = before;
        return false;
    }
    takeNew(count(before));
    return true;
}

std::optional<bool> AddBuildings(UserAccountManager& account, std::string_view text) {
    UserBuildingsData& buildings = account.m_UserData.m_AllBuildingData;
    const auto count = [](const UserBuildingsData& data) { return data.m_AllCreatedBuildingData.size(); };
    return AddItems(account, text, buildings, &UserData::LoadBuildingDataFromServer, count, [&](std::size_t old) {
        // The newer ones may stand on the plots of the old, and go to the inventory.
        for (std::size_t i = 0; i < old; ++i)
            buildings.m_AllCreatedBuildingData[i]->m_Placed = false;
        buildings.m_AllOwnedBuildings.clear();
        for (const auto& record : buildings.m_AllCreatedBuildingData)
            account.AddOwnedBuilding(record->m_TechName);
    });
}

std::optional<bool> AddTroops(UserAccountManager& account, std::string_view text) {
    UserTroopsData& troops = account.m_UserData.m_AllTroopData;
    const auto count = [](const UserTroopsData& data) { return data.m_AllCreatedTroopData.size(); };
    return AddItems(account, text, troops, &UserData::LoadTroopDataFromServer, count, [&](std::size_t) {
        troops.m_AllOwnedTroops.clear();
        for (const auto& record : troops.m_AllCreatedTroopData)
            account.AddOwnedTroop(record->m_TechName);
    });
}

} // namespace

void ItemRescue::OnFrame() {
    for (Lost& lost : m_Kinds)
        lost.countdown -= Time::Delta();
    const auto isDue = [](const Lost& lost) {
        return LoadingSavingInterface::IsLost(lost.kind) && lost.countdown <= 0.0f;
    };
    const auto due = std::ranges::find_if(m_Kinds, isDue);
    if (due == m_Kinds.end() || m_IsAsking || !IsGoodMoment())
        return;
    m_IsAsking = true;
    Connection::Instance()->GetObject(
        Connection::GetServerFilename(due->kind, UserAccountManager::Instance()->GetUID()),
        {this, [this, &lost = *due](const CloudRead& file) { Restore(lost, file); }});
}

void ItemRescue::Restore(Lost& lost, const CloudRead& file) {
    m_IsAsking = false;
    if (file.IsFailed()) {
        lost.countdown = lost.retries.Fail();
        return;
    }
    // A panel has opened or the account has changed meanwhile: the file is asked for again later.
    if (!IsGoodMoment()) {
        lost.countdown = kFirstRetrySeconds;
        return;
    }
    UserAccountManager& account = *UserAccountManager::Instance();
    // A cloud without the file answers that it is missing: there is nothing to bring back, and what the player has
    // acquired since is all there is of the kind. The writer never writes an empty text, so a found one was cut short.
    std::optional<bool> hasRestored;
    if (file.IsMissing())
        hasRestored = false;
    else if (!file.text.empty())
        hasRestored =
            lost.kind == SaveFileType::TROOPS ? AddTroops(account, file.text) : AddBuildings(account, file.text);
    if (!hasRestored) {
        Logging::LogWarning("[ItemRescue] " + NameOf(lost.kind) + " from the cloud could not be read whole.");
        lost.countdown = lost.retries.Fail();
        return;
    }
    lost.retries.Succeed();
    LoadingSavingInterface::ForgetLoss(lost.kind);
    account.TriggerLocalSaveNow(lost.kind);
    account.TriggerCloudSaveNow(lost.kind);
    if (*hasRestored)
        Global_TransitionManager::Instance()->LoadLoadingScene();
}

} // namespace plink
