#pragma once

#include "economy/Neighbours.h"
#include "hud/Neighbours.h"

#include <string>

namespace plink {

class UI_Popup_ItemInfo;
enum class TutorialQuestEnum;

// What the menus do alike around a purchase, for their .cpp files: common texts, refusals, questions, the item's
// card and the tutorial's pointer.
namespace menus {

using economy::Account;
using economy::BuyMultiplier;
using economy::IsPlayerReady;
using economy::Preferences;
using economy::Settings;
using economy::ShowMessage;
using hud::Localised;

// "Lvl 12"
std::string LevelText(int level);
// "Requires HQ Lvl 50"
std::string RequiresHQLevelText(int level);
// "+1.250K Rudar/Sec"
std::string RateText(const PlinkNumber& rate, std::string_view unitTextId);
// "Are you sure you'd like to buy the ...?"
std::string PurchaseQuestion(const std::string& itemName);

// A floating message, with the error sound.
void Refuse(const std::string& reason);
void RefuseForRudar();
// True, with a message, when no building would find a place.
bool RefuseIfIslandFull();

void AskYesOrNo(const std::string& title, const std::string& question, Callback<> onYes);
// The balance can change while the question is open, so the purchase must test it again.
void ConfirmPurchase(const std::string& message, Callback<> purchase);
// The same with a picture. With insufficientGems, yes leads to the offer of the gem shop instead.
void ConfirmPurchase(const Picture& icon, const std::string& message, Callback<> purchase,
                     bool insufficientGems = false, std::string_view titleId = "POPUP_CONFIRMPURCHASE_TITLE");

// The card behind an offer's icon, not yet set up. Null when it could not be opened.
UI_Popup_ItemInfo* OpenItemInfo();

void CloseBottomMenu();

bool IsTutorialAt(TutorialQuestEnum state);
// Sends the pointer to where taps earn Rudar: halfway between the gem counter and the menu.
void PointTutorialAtIsland();

} // namespace menus
} // namespace plink
