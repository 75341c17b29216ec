#include "world/troops/TroopDataManager.h"

#include "engine/assets/Resources.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/settings/Global_GameSettings.h"
#include "player_data/account/UserAccountManager.h"
#include "world/troops/GlobalTroop.h"

namespace plink {

namespace {

constexpr int kBasePrice = 1000;
constexpr float kPriceFactor = 3.5f;

} // namespace

void TroopDataManager::Initialise() {
    ReportDuplicate();
}

void TroopDataManager::OnEnable() {
    RegisterInstance();
    m_SeasonalTroopList.assign(GlobalTroop::m_SeasonalTroop.begin(), GlobalTroop::m_SeasonalTroop.end());
    GlobalEvents::OnPlayerDataLoaded.Add(this, &TroopDataManager::HandlePlayerDataLoaded);
}

void TroopDataManager::OnDisable() {
    GlobalEvents::OnPlayerDataLoaded.Remove(this, &TroopDataManager::HandlePlayerDataLoaded);
}

void TroopDataManager::StartLoadingData() {
    m_UnlockData =
        TroopUnlockData::ParseTable(Resources::Require(Global_GameSettings::Instance()->m_ImportedTroopData));
    m_UnlockDataCount = int(m_UnlockData.size());
    GlobalEvents::SendTroopUnlockedDataLoaded();
    m_TroopDataLoaded = true;
}

TroopUnlockData TroopDataManager::GetUnlockData(std::string_view techName) const {
    const auto row = std::ranges::find(m_UnlockData, techName, &TroopUnlockData::m_TechnicalName);
    if (row != m_UnlockData.end())
        return *row;
    Logging::LogError("[TroopDataManager] TroopUnlockData DOES NOT EXIST. Returning a dummy");
    return {};
}

bool TroopDataManager::IsGemTroop(std::string_view techName) const {
    return std::ranges::find(m_GemTroopList, techName) != m_GemTroopList.end();
}

bool TroopDataManager::IsSeasonalTroop(std::string_view techName) const {
    return std::ranges::find(m_SeasonalTroopList, techName) != m_SeasonalTroopList.end();
}

void TroopDataManager::IncrementUpgradeCost() {
    m_UpgradeCost *= kPriceFactor;
}

void TroopDataManager::CalculateUpgradeCost() {
    m_UpgradeCost = PlinkNumber(kBasePrice);
    for (int bought = UserAccountManager::Instance()->GetTotalTroopBought(); bought >= 0; --bought)
        IncrementUpgradeCost();
}

} // namespace plink
