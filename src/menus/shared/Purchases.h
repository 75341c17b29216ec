#pragma once

#include "economy/Neighbours.h"
#include "foundation/text/Global_Localisation.h"

#include <string>

namespace plink {

enum class TutorialQuestEnum;

// What the menus do alike around a purchase, for their .cpp files: common texts, refusals, the confirmation and the
// tutorial's pointer.
namespace menus {

using economy::Account;
using economy::BuyMultiplier;
using economy::IsPlayerReady;
using economy::Preferences;
using economy::Settings;
using economy::ShowMessage;

template <class... Arguments>
std::string Localised(std::string_view textId, const Arguments&... arguments) {
    return Global_Localisation::GetText(textId, arguments...);
}
// "Lvl 12"
std::string LevelText(int level);
// "Requires HQ Lvl 50"
std::string RequiresHQLevelText(int level);
// "+1.250K Rudar/Sec"
std::string RateText(const PlinkNumber& rate, std::string_view unitTextId);

// A floating message, with the error sound.
void Refuse(const std::string& reason);
void RefuseForRudar();

// Asks yes or no. The balance can change while the question is open, so the action must test it again. With
// insufficientGems, yes leads to the offer of the gem shop instead.
void ConfirmPurchase(const Picture& icon, const std::string& message, Callback<> purchase,
                     bool insufficientGems = false, std::string_view titleId = "POPUP_CONFIRMPURCHASE_TITLE");

void CloseBottomMenu();

bool IsTutorialAt(TutorialQuestEnum state);
// Sends the pointer to where taps earn Rudar: halfway between the gem counter and the menu.
void PointTutorialAtIsland();

} // namespace menus
} // namespace plink
