/*
 * Opens the seasonal shop from the HUD and decides when its button wears the mark. The two tasks
 * meet in m_PreviouslyCheckedAmount: opening the shop stores the balance there, and every check
 * looks for items whose cost lies between that amount and the present balance. Checks run once at
 * the start and again with each change of the seasonal currency, until OnDestroy ends the
 * subscription.
 */
#include "menus/seasonal_shop/UI_SeasonalShopHotButton.h"

#include "economy/shops/RealSeasonalShopDataManager.h"
#include "foundation/GlobalEvents.h"
#include "hud/HudViews.h"
#include "hud/panels/UI_Panel.h"
#include "menus/seasonal_shop/UI_RealSeasonalShop.h"
#include "menus/shared/Purchases.h"
#include "menus/shared/ShopParts.h"
#include "presentation/sound/SoundInterface.h"

namespace plink {

using namespace menus;

void UI_SeasonalShopHotButton::Build(SceneObject& root) {
    auto& opener = root.Add<UI_SeasonalShopHotButton>();
    const HotButton parts = AddHotButton(root, kit::ButtonColor::Blue, kit::kRudarIcon);
    parts.button.ChangeIconSprite(Settings().GetSeasonalSprite());
    parts.button.OnClick({&opener, &UI_SeasonalShopHotButton::LoadSeasonalShop});
    parts.caption.SetText(RealSeasonalShopDataManager::GetLocalisedSeasonalShopTitle());
    opener.m_NotificationIcon = hud::AddMark(parts.button);
}

void UI_SeasonalShopHotButton::OnStart() {
    // The event tells only of later changes, so the balance at the start needs a check of its own.
    CheckIfAnyPurchasable();
    GlobalEvents::OnSeasonalCurrencyChanged.Add(this, &UI_SeasonalShopHotButton::CheckIfAnyPurchasable);
}

void UI_SeasonalShopHotButton::OnDestroy() {
    GlobalEvents::OnSeasonalCurrencyChanged.RemoveAll(this);
}

bool UI_SeasonalShopHotButton::IsSeasonalShopOpen() const {
    return bool(m_SeasonalShop);
}

void UI_SeasonalShopHotButton::LoadSeasonalShop() {
    if (IsSeasonalShopOpen())
        return;
    m_SeasonalShop =
        UI_Panel::Open<UI_RealSeasonalShop>(PanelEnum::UI_RealSeasonalShop, PanelOperationEnum::DESTROY_ALL_PREVIOUS);
    // When the shop does not open, the mark and the stored amount stay as they were, since the
    // player has seen nothing.
    if (!m_SeasonalShop)
        return;
    UI_Panel::Instance()->PushPopupToTop();
    SoundInterface::Forward(&SoundMusicManager::PlayUIClick);
    m_PreviouslyCheckedAmount = Account().GetSeasonalCurrency();
    m_NotificationIcon->SetActive(false);
    RealSeasonalShopDataManager::Instance()->CalculateCurrentSeasonOwned();
}

void UI_SeasonalShopHotButton::CheckIfAnyPurchasable() {
    const int currency = Account().GetSeasonalCurrency();
    // After spending, the stored amount no longer describes what is in reach, so the comparison
    // starts from 0. With 500 stored and 300 left, an item for 200 counts as new again.
    if (currency < m_PreviouslyCheckedAmount)
        m_PreviouslyCheckedAmount = 0;
    const auto isNewlyAffordable = [&](const RealSeasonalShopItemData& item) {
        // With 100 stored and 250 now, an item for 200 sets the mark, and one for 80 does not, as
        // it was in reach before.
        return m_PreviouslyCheckedAmount < item.m_Cost && item.m_Cost < currency;
    };
    const RealSeasonalShopDataManager& offers = *RealSeasonalShopDataManager::Instance();
    m_NotificationIcon->SetActive(std::ranges::any_of(offers.m_TroopShopData, isNewlyAffordable) ||
                                  std::ranges::any_of(offers.m_BuildingShopData, isNewlyAffordable));
}

} // namespace plink
