#pragma once

#include "economy/shops/RealSeasonalShopItemData.h"
#include "engine/scene/Component.h"

namespace plink {

class BuyButton;
class Image;
class Text;
class UI_TextmeshWithUnderlay;

// What a troop's row and a building's row of the seasonal shop share: the item with its theme and price, whether it can
// be bought, and the reason why not.
class SeasonalItemBar : public Component {
public:
    void Init(const RealSeasonalShopItemData& item);
    void CheckIfPurchasable();
    void SetButtonEnable(bool isPurchaseable);

protected:
    // Gives the bar's object its widgets.
    void BuildRow();
    // All but the price and what the buy button does.
    void ShowItem(const RealSeasonalShopItemData& item);
    // For a press of the buy button. Tells the player what is lacking, if anything is.
    bool CheckOffer() const;
    // For a confirmed purchase, since the balance may have changed meanwhile. Offers the packages if it is short.
    bool CheckBalance() const;
    std::string ItemName() const;

    RealSeasonalShopItemData m_ItemData;
    Handle<Image> m_Card, m_Icon;
    Handle<UI_TextmeshWithUnderlay> m_ItemNameText;
    Handle<BuyButton> m_PurchaseButton;

private:
    virtual void HandleBuyPressed() = 0;

    void ShowInfo();
    std::string RequirementText() const;
    void OfferPackages() const;

    Handle<Image> m_ThemeIcon;
    Handle<Text> m_ItemThemeText;
    bool m_CanPurchase = true;
    bool m_UnlockRequirementMet = true;
};

} // namespace plink
