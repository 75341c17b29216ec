/*
 * Flattens an account into one database record and writes that as JSON. Most values come from
 * UserData, but the timestamp is read from the preferences and the udid from the device, at the
 * moment of construction. The constructor leaves authId empty, so a caller that has one must set
 * it before ToJson.
 */
#include "player_data/cloud/UserStructure.h"

#include "foundation/utilities/EnumNames.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "player_data/account/UserData.h"
#include "player_data/cloud/JsonText.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"

namespace plink {

// Rudar and the passive rate are each stored as two texts, a value and an exponent. An account
// without a social id gets kNoId in sId.
UserStructure::UserStructure(const UserData& userData)
    : timestamp(PlayerPreferenceInterface::Instance()->GetLastUpdatedTimeStamp()), lv(userData.m_Level),
      exp(userData.m_Exp), rudarValue(userData.m_Rudar.GetValueString()),
      rudarExponent(userData.m_Rudar.GetExponentString()), gems(userData.m_Gems),
      passiveRateValue(userData.m_LastUpdatedPassiveRate.GetValueString()),
      passiveRateExponent(userData.m_LastUpdatedPassiveRate.GetExponentString()),
      totBuildingPlaced(userData.m_TotalBuildingPlaced), totBuildingBought(userData.m_TotalBuildingBought),
      totTroopPlaced(userData.m_TotalTroopPlaced), totTroopBought(userData.m_TotalTroopBought),
      tutState(userData.m_TutorialState), udid(Platform::GetDevice().Id()), sType(NameOf(userData.m_SocialType)),
      sId(userData.m_SocialId.empty() ? kNoId : userData.m_SocialId), seaCurr(userData.m_SeasonalCurrency),
      curSpark(userData.m_AvailablePrestigeCurrency), allSpark(userData.m_LifetimePrestigeCurrency),
      islandSkin(userData.m_SelectedIslandSkin) {}

// The keys must match the names in EnumUserStructure, which stand for the same members in partial
// updates. An empty authId keeps its key, with null as the value.
std::string UserStructure::ToJson() const {
    return JsonText({
        {"timestamp", timestamp},
        {"lv", lv},
        {"exp", exp},
        {"rudarValue", rudarValue},
        {"rudarExponent", rudarExponent},
        {"gems", gems},
        {"passiveRateValue", passiveRateValue},
        {"passiveRateExponent", passiveRateExponent},
        {"totBuildingPlaced", totBuildingPlaced},
        {"totBuildingBought", totBuildingBought},
        {"totTroopPlaced", totTroopPlaced},
        {"totTroopBought", totTroopBought},
        {"tutState", tutState},
        {"udid", udid},
        {"sType", sType},
        {"sId", sId},
        {"authId", authId.empty() ? Json() : Json(authId)},
        {"seaCurr", seaCurr},
        {"curSpark", curSpark},
        {"allSpark", allSpark},
        {"islandSkin", islandSkin},
    });
}

} // namespace plink
