#include "menus/shared/Purchases.h"

#include "hud/PlayerUIManager.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "presentation/tutorial/TutorialManager.h"

namespace plink::menus {

std::string LevelText(int level) {
    return "Lvl " + std::to_string(level);
}

std::string RequiresHQLevelText(int level) {
    return Localised("REQUIRE_HQ_LVL") + " " + std::to_string(level);
}

std::string RateText(const PlinkNumber& rate, std::string_view unitTextId) {
    return Strings::Format("+{0} {1}", rate.GetBigNumberFormat(), Localised(unitTextId));
}

void Refuse(const std::string& reason) {
    ShowMessage(reason, true);
}

void RefuseForRudar() {
    Refuse(Localised("POPUP_ERRORMSG_NOTENOUGHKOINS"));
}

void ConfirmPurchase(const Picture& icon, const std::string& message, Callback<> purchase, bool insufficientGems,
                     std::string_view titleId) {
    PlayerUIManager::Instance()->CreatePopupWithIcon(
        icon, Localised(titleId), message, Localised("POPUP_CONFIRMPURCHASE_BUTTON_YES"),
        Localised("POPUP_CONFIRMPURCHASE_BUTTON_NO"), insufficientGems ? nullptr : std::move(purchase), nullptr,
        insufficientGems);
}

void CloseBottomMenu() {
    if (UI_BottomSlidingPanel::HasInstance() && UI_BottomSlidingPanel::Instance()->m_IsPanelOpen)
        UI_BottomSlidingPanel::Instance()->OnClickPanelArrow();
}

bool IsTutorialAt(TutorialQuestEnum state) {
    return TutorialManager::HasInstance() && TutorialManager::Instance()->m_CurrentState == state;
}

void PointTutorialAtIsland() {
    TutorialManager::Instance()->ShowTapOnScreenArrow();
}

} // namespace plink::menus
