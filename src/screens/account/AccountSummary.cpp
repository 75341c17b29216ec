/*
 * Turns a player's record into the texts that describe an account: its progress in numbers, its
 * user id if it is a cloud account, and its title.
 */
#include "screens/account/AccountSummary.h"

#include "foundation/text/Global_Localisation.h"
#include "player_data/account/UserData.h"

namespace plink {

std::string DescribeProgress(std::string_view textId, const UserData& account) {
    // The order of these values is fixed, so the placeholders of each text passed in must follow
    // it.
    return Global_Localisation::GetText(textId, account.m_Level, account.m_Rudar.GetBigNumberFormat(), account.m_Gems,
                                        account.m_TotalBuildingBought, account.m_TotalTroopBought);
}

std::string AccountSummary(const UserData& account, bool isLocalAccount) {
    std::string summary = DescribeProgress("POPUP_TRANSFERACC_CLOUDACC_INFO", account);
    if (!isLocalAccount)
        summary += "\n" + Global_Localisation::GetText("USERID_TEXT") + ": " + account.m_UniqueUserID;
    return summary;
}

std::string AccountTitle(bool isLocalAccount) {
    return Global_Localisation::GetText(isLocalAccount ? "LOCAL_ACCOUNT_TEXT" : "POPUP_TRANSFERACC_CLOUDACC_TEXT");
}

} // namespace plink
