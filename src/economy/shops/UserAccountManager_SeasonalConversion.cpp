/*
 * Turns the seasonal currency left from seasons other than the current one into Rudar. The old
 * balances are summed, the sum becomes a number of taps, and those taps are paid at the final
 * active rate. Only then are the balances set to zero, so that they are not paid again, and a
 * popup is queued if there is a player UI.
 */
#include "player_data/account/UserAccountManager.h"

#include "economy/Neighbours.h"
#include "economy/income/RudarGenerationManager.h"
#include "foundation/Logging.h"
#include "foundation/text/Global_Localisation.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/PopupQueue.h"
#include "player_data/cloud/Connection.h"

#include <cmath>

namespace plink {

using namespace economy;

namespace {

void ShowSeasonalConversion(std::int64_t total, const std::string& rudar) {
    // Checked again here because this runs from the popup queue, not straight from the conversion.
    if (!PlayerUIManager::HasInstance())
        return;
    PlayerUIManager::Instance()->CreatePopupOneButtonWithIcon(
        "UI/UIAssets/UI_POPUP_WELCOMEBACK", Global_Localisation::GetText("POPUP_SEASONALCONVERSION_TITLE"),
        Global_Localisation::GetText("POPUP_SEASONALCONVERSION_DESC", total, rudar),
        Global_Localisation::GetText("POPUP_GENERAL_OK"), nullptr, false);
}

} // namespace

void UserAccountManager::ConvertSeasonalCurrencyToRudar() {
    std::vector<CurrentSeason> pastSeasons;
    std::int64_t total = 0;
    // Starts at 1, so a season numbered 0 is neither summed nor cleared.
    for (int number = 1; number < static_cast<int>(CurrentSeason::COUNT); ++number) {
        if (const auto season = static_cast<CurrentSeason>(number); season != Settings().m_CurrentSeason) {
            pastSeasons.push_back(season);
            total += Preferences().GetSeasonalCurrency(season);
        }
    }
    if (total <= 0) {
        Logging::Log("[UserAccountManger] seasonal currency conversion: No currency to convert!");
        return;
    }

    RudarGenerationManager& income = *RudarGenerationManager::Instance();
    // Fractions of a tap are dropped before the rate is applied: a total of 7 at a conversion rate
    // of 0.5 makes 3.5, hence 3 taps.
    const int taps = RoundToInt(std::floor(static_cast<float>(total) * Settings().m_SeasonalConversionRate));
    const PlinkNumber rudar = income.GetFinalActiveRate() * PlinkNumber(taps);
    income.IncrementRudar(rudar, false);
    Logging::Log(Strings::Format("[UserAccountManger] seasonal currency conversion: {0} koins have been added from "
                                 "{1} seasonal currency",
                                 rudar.GetBigNumberFormat(), total));

    // If one of these does not hold, the balances are cleared in the preferences alone.
    const bool uploads = IsRealId(GetUID()) && !m_IsPermanentlyOffline && Connection::HasInstance();
    for (const CurrentSeason season : pastSeasons) {
        Preferences().SetSeasonalCurrency(season, 0);
        if (uploads)
            Connection::Instance()->UploadSeasonalCurrencyData(season, GetUID(), "0");
    }

    if (PlayerUIManager::HasInstance())
        PopupQueue::Show("seasonal conversion", &ShowSeasonalConversion, total, rudar.GetBigNumberFormat());
}

} // namespace plink
