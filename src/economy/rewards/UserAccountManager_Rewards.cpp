/*
 * Checks a reward and then grants it: currency goes to the player's balances, troops and buildings
 * go to their managers. GetReward runs CanGetReward first and changes nothing if it refuses, so a
 * caller may also ask CanGetReward alone beforehand. A refusal by the check is logged, and a full
 * balance is also shown to the player.
 */
#include "player_data/account/UserAccountManager.h"

#include "economy/Neighbours.h"
#include "economy/income/RudarGenerationManager.h"
#include "economy/rewards/RewardLimits.h"
#include "foundation/Logging.h"
#include "foundation/templates/TemplateDataManager.h"
#include "foundation/text/Global_Localisation.h"
#include "foundation/utilities/EnumNames.h"
#include "world/buildings/BuildingDataManager.h"
#include "world/troops/TroopDataManager.h"

#include <limits>

namespace plink {

namespace {

// Returns false so that a check can log and refuse in one return statement.
bool Refuse(std::string_view reason, std::string_view detail) {
    Logging::LogError(Strings::Format("[GetReward] {0}: {1}", reason, detail));
    return false;
}

// A balance that is full is the player's own doing, not a fault: they are told, and the reward waits.
bool RefuseFull(std::string_view currencyTextId, int amount) {
    Logging::LogWarning(Strings::Format("[GetReward] Balance full, refused: {0}", amount));
    economy::ShowMessage(
        Global_Localisation::GetText("POPUP_ERRORMSG_CURRENCYFULL", Global_Localisation::GetText(currencyTextId)),
        true);
    return false;
}

// Subtracts instead of adding, because the sum itself could overflow. The amount must not be
// negative, which CanGetReward ensures first. With a balance of max - 5, an amount of 5 still fits
// and 6 does not.
bool Overflows(int balance, int amount) {
    return balance > std::numeric_limits<int>::max() - amount;
}

} // namespace

// The amount and the name may come from a mail, so neither is trusted.
bool UserAccountManager::CanGetReward(RewardTypeEnum type, int amount, const std::string& technicalName) {
    if (amount < 0)
        return Refuse("Negative amount", std::to_string(amount));
    // Exactly kMostItemsInOneReward items still pass.
    if (IsItemReward(type) && amount > kMostItemsInOneReward)
        return Refuse("Too many items", std::to_string(amount));

    switch (type) {
    // Rudar is granted as a PlinkNumber, not added to an int here, so the int overflow test does
    // not apply.
    case RewardTypeEnum::RUDAR:
        return true;
    case RewardTypeEnum::GEMS:
        // RefuseFull returns false, so a full balance shows the message and makes the whole
        // expression false.
        return !Overflows(GetGems(), amount) || RefuseFull("GEMS_NAME", amount);
    case RewardTypeEnum::SEASONALS:
        return !Overflows(GetSeasonalCurrency(), amount) ||
               RefuseFull(Global_GameSettings::Instance()->GetSeasonalCurrencyTextID(), amount);
    case RewardTypeEnum::TROOPS:
        // GetReward uses the manager's instance without testing it, so its existence has to be
        // settled here.
        if (!TroopDataManager::HasInstance() || !TemplateDataManager::Instance()->GetTroopTemplate(technicalName))
            return Refuse("Unknown troop", technicalName);
        return true;
    case RewardTypeEnum::BUILDINGS:
        if (!BuildingDataManager::HasInstance() || !TemplateDataManager::Instance()->GetBuildingTemplate(technicalName))
            return Refuse("Unknown building", technicalName);
        return true;
    case RewardTypeEnum::NONE:
        break;
    }
    // Reached by NONE and by a value outside the enumeration.
    Logging::LogError("[OnCollectCalendarRewardReceived] Unknown reward type: " + NameOf(type));
    return false;
}

bool UserAccountManager::GetReward(RewardTypeEnum type, int amount, const std::string& technicalName) {
    if (!CanGetReward(type, amount, technicalName))
        return false;
    switch (type) {
    case RewardTypeEnum::RUDAR:
        RudarGenerationManager::Instance()->IncrementRudar(PlinkNumber(amount), false);
        break;
    case RewardTypeEnum::GEMS:
        IncrementGems(amount);
        break;
    case RewardTypeEnum::SEASONALS:
        Logging::Log("Give Seasonal Currency!");
        IncrementSeasonalCurrency(amount);
        break;
    case RewardTypeEnum::TROOPS:
        Logging::Log("Give troop! " + technicalName);
        // An amount of 0 passes the check, skips the grant and still counts as success. Granting a
        // troop can fail even after the check, and the caller is told so.
        if (amount > 0 && !TroopDataManager::Instance()->GetRewardTroop(technicalName, amount, false, true))
            return false;
        break;
    case RewardTypeEnum::BUILDINGS:
        Logging::Log("Give Building! " + technicalName);
        if (amount > 0)
            BuildingDataManager::Instance()->GetRewardBuilding(technicalName, amount, false);
        break;
    case RewardTypeEnum::NONE:
        return false;
    }
    Logging::Log("[GetReward] Finish giving reward.");
    return true;
}

} // namespace plink
