/*
 * Gathers the texts, messages and popups that menus need around a purchase. The functions hold no
 * state: they fetch the managers when called, build localised text and pass the caller's callback
 * on to the popup. Both forms of ConfirmPurchase only ask, and the purchase itself happens in the
 * callback after a yes.
 */
#include "menus/shared/Purchases.h"

#include "hud/PlayerUIManager.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/panels/UI_Panel.h"
#include "hud/popups/UI_Popup_ItemInfo.h"
#include "presentation/tutorial/TutorialManager.h"
#include "world/tiles/Global_TilePoolManager.h"

namespace plink::menus {

namespace {

constexpr const char* kYesText = "POPUP_CONFIRMPURCHASE_BUTTON_YES";
constexpr const char* kNoText = "POPUP_CONFIRMPURCHASE_BUTTON_NO";

} // namespace

std::string LevelText(int level) {
    return "Lvl " + std::to_string(level);
}

std::string RequiresHQLevelText(int level) {
    return Localised("REQUIRE_HQ_LVL") + " " + std::to_string(level);
}

std::string RateText(const PlinkNumber& rate, std::string_view unitTextId) {
    return Strings::Format("+{0} {1}", rate.GetBigNumberFormat(), Localised(unitTextId));
}

std::string PurchaseQuestion(const std::string& itemName) {
    return Localised("POPUP_CONFIRMPURCHASE_DESC", itemName);
}

void Refuse(const std::string& reason) {
    ShowMessage(reason, true);
}

void RefuseForRudar() {
    Refuse(Localised("POPUP_ERRORMSG_NOTENOUGHKOINS"));
}

// The result is true when the purchase must stop, so a caller can return on it without a message
// of its own.
bool RefuseIfIslandFull() {
    const bool full = Global_TilePoolManager::Instance()->GetBuildableTileCount() == 0;
    if (full)
        Refuse(Localised("POPUP_ERRORMSG_NOFREETILE"));
    return full;
}

// The callback for no is null, so declining runs nothing of the caller's.
void AskYesOrNo(const std::string& title, const std::string& question, Callback<> onYes) {
    PlayerUIManager::Instance()->CreatePopup(title, question, Localised(kYesText), Localised(kNoText), std::move(onYes),
                                             nullptr);
}

void ConfirmPurchase(const std::string& message, Callback<> purchase) {
    AskYesOrNo(Localised("POPUP_CONFIRMPURCHASE_TITLE"), message, std::move(purchase));
}

void ConfirmPurchase(const Picture& icon, const std::string& message, Callback<> purchase, bool insufficientGems,
                     std::string_view titleId) {
    // With insufficientGems the purchase is dropped here and null is passed instead, so a yes
    // cannot run it. The flag goes along to tell the popup about the case.
    PlayerUIManager::Instance()->CreatePopupWithIcon(
        icon, Localised(titleId), message, Localised(kYesText), Localised(kNoText),
        insufficientGems ? nullptr : std::move(purchase), nullptr, insufficientGems);
}

UI_Popup_ItemInfo* OpenItemInfo() {
    // The click sounds before the panel is opened, so it is heard even when the result is null.
    SoundInterface::Forward(&SoundMusicManager::PlayUIClick);
    return UI_Panel::Open<UI_Popup_ItemInfo>(PanelEnum::UI_Popup_ItemInfo);
}

void CloseBottomMenu() {
    // The arrow is pressed only while the menu is open, so a call with a closed or absent menu
    // changes nothing.
    if (UI_BottomSlidingPanel::HasInstance() && UI_BottomSlidingPanel::Instance()->m_IsPanelOpen)
        UI_BottomSlidingPanel::Instance()->OnClickPanelArrow();
}

bool IsTutorialAt(TutorialQuestEnum state) {
    // Without a tutorial manager the answer is false for every state, so callers need no test of
    // their own.
    return TutorialManager::HasInstance() && TutorialManager::Instance()->m_CurrentState == state;
}

void PointTutorialAtIsland() {
    // Unlike IsTutorialAt, this needs the tutorial manager to exist. Asking IsTutorialAt first
    // makes sure of it.
    TutorialManager::Instance()->ShowTapOnScreenArrow();
}

} // namespace plink::menus
