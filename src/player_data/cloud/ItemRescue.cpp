#include "player_data/cloud/ItemRescue.h"

#include "engine/core/Time.h"
#include "foundation/startup/Global_TransitionManager.h"
#include "hud/panels/UI_Panel.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/cloud/Connection.h"
#include "player_data/saves/LoadingSavingInterface.h"

namespace plink {

namespace {

constexpr float kRetrySeconds = 3.0f;
constexpr std::array kItemKinds{SaveFileType::BUILDINGS, SaveFileType::TROOPS};

// The cloud knows the account as this device's, and a reload would interrupt nothing.
bool IsGoodMoment() {
    return !Global_TransitionManager::Instance()->IsSceneLocked() && !UI_Panel::CoversIsland() &&
           UserAccountManager::Instance()->m_LastSaveUserDataReady && Connection::Instance()->IsCloudAvailable();
}

// Each adds the items of a cloud text to the player's, and tells whether there were any.

bool AddBuildings(UserAccountManager& account, std::string_view text) {
    auto& [records, owned] = account.m_UserData.m_AllBuildingData;
    const std::size_t acquiredSince = records.size();
    account.m_UserData.LoadBuildingDataFromServer(text);
    if (records.size() == acquiredSince)
        return false;
    // The newer ones may stand on the plots of the old, and go to the inventory.
    for (std::size_t i = 0; i < acquiredSince; ++i)
        records[i]->m_Placed = false;
    owned.clear();
    for (const auto& record : records)
        account.AddOwnedBuilding(record->m_TechName);
    return true;
}

bool AddTroops(UserAccountManager& account, std::string_view text) {
    auto& [records, owned] = account.m_UserData.m_AllTroopData;
    const std::size_t acquiredSince = records.size();
    account.m_UserData.LoadTroopDataFromServer(text);
    if (records.size() == acquiredSince)
        return false;
    owned.clear();
    for (const auto& record : records)
        account.AddOwnedTroop(record->m_TechName);
    return true;
}

} // namespace

void ItemRescue::OnFrame() {
    m_RetryCountdown -= Time::Delta();
    const auto lost = std::ranges::find_if(kItemKinds, LoadingSavingInterface::IsLost);
    if (lost == kItemKinds.end() || m_IsAsking || m_RetryCountdown > 0.0f || !IsGoodMoment())
        return;
    m_IsAsking = true;
    Connection::Instance()->GetObject(Connection::GetServerFilename(*lost, UserAccountManager::Instance()->GetUID()),
                                      {this, [this, kind = *lost](const CloudRead& file) { Restore(kind, file); }});
}

void ItemRescue::Restore(SaveFileType kind, const CloudRead& file) {
    m_IsAsking = false;
    if (file.IsFailed() || !IsGoodMoment()) {
        m_RetryCountdown = kRetrySeconds;
        return;
    }
    UserAccountManager& account = *UserAccountManager::Instance();
    const bool hasRestored =
        kind == SaveFileType::TROOPS ? AddTroops(account, file.text) : AddBuildings(account, file.text);
    LoadingSavingInterface::ForgetLoss(kind);
    account.TriggerLocalSaveNow(kind);
    account.TriggerCloudSaveNow(kind);
    if (hasRestored)
        Global_TransitionManager::Instance()->LoadLoadingScene();
}

} // namespace plink
