/*
 * Builds a hot button with a count badge and runs what follows a press. ShowAdPopupPrompt asks
 * first, and agreeing leads to ShowAd, which starts a rewarded advertisement or takes the button
 * off the HUD and says why. Both steps are static and bind their callbacks to the HUD, so they
 * don't rely on a button that may be gone by then.
 */
#include "menus/gem_shop/UI_ShopWatchAdsButton.h"

#include "hud/PlayerUIManager.h"
#include "menus/shared/Purchases.h"
#include "menus/shared/ShopParts.h"
#include "services/ads/AdsManager.h"

namespace plink {

using namespace menus;

void UI_ShopWatchAdsButton::Build(SceneObject& root) {
    auto& watch = root.Add<UI_ShopWatchAdsButton>();
    const HotButton parts = AddHotButton(root, kit::ButtonColor::Green, "UI/UIAssets/Shop/UI_Icon_WatchVideo");
    parts.button.OnClick({&watch, ShowAdPopupPrompt});
    parts.caption.SetText(Localised("WATCHAD_BUTTON_TEXT"));
    watch.m_NumberOfAdsAvailableText = kit::AddBadge(root).label;
}

// The answer is the HUD's to hear: the button goes when the network does, even while the question is open.
void UI_ShopWatchAdsButton::ShowAdPopupPrompt() {
    PlayerUIManager* hud = PlayerUIManager::Instance();
    hud->CreatePopupWithIcon("UI/UIAssets/UI_POPUP_WATCHVIDEO_GEMS", Localised("MENU_SHOP_LABEL_EARNGEMS"),
                             Localised("SHOP_WATCHAD_COOLDOWN"), Localised("POPUP_WELCOME_BUTTON_WATCH"),
                             Localised("POPUP_WELCOME_BUTTON_NO"), {hud, ShowAd}, nullptr);
}

void UI_ShopWatchAdsButton::ShowAd() {
    PlayerUIManager* hud = PlayerUIManager::Instance();
    // Readiness is tested at the moment of agreement, since the question can stay open for any
    // length of time.
    if (!AdsManager::Instance()->IsAdReady()) {
        hud->RemoveAdHotButton();
        hud->ShowNoAdsPopup();
        return;
    }
    const auto handleFailure = [hud] {
        hud->RemoveAdHotButton();
        hud->ShowAdsFailedPopup();
    };
    // Just a failure handler goes along; paying is left to ShopAdsDataController.
    AdsManager::Instance()->ShowRewardedAd(AdsType::EARN_GEMS, nullptr, {hud, handleFailure});
}

void UI_ShopWatchAdsButton::UpdateNumberOfAdsText(int noOfAds) {
    m_NumberOfAdsAvailableText->SetText(std::to_string(noOfAds));
}

} // namespace plink
