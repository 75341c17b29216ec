/*
 * Declares a card that Build gives its widgets and Init then ties to one item. From Init until
 * OnDestroy it follows the player's Gems to open or close its buy button.
 */
#pragma once

#include "economy/shops/RealSeasonalShopItemData.h"
#include "engine/scene/Component.h"

namespace plink {

class BuyButton;
class Image;
class Text;
class UI_TextmeshWithUnderlay;

// A package of the seasonal shop, which turns Gems into the season's currency.
class UI_RealSeasonalPackage_ItemBar : public Component {
public:
    static void Build(SceneObject& root);

    void Init(const RealSeasonalShopItemData& item);
    void ShowPurchaseConfirmationPrompt();
    void PurchaseItem();
    void ShowPackageInfo();

private:
    void OnDestroy() override;

    bool CanAfford() const;
    void HandleGemsChanged();
    std::string PackageName() const;

    // Here m_Cost is in Gems and m_Quantity in the season's currency.
    RealSeasonalShopItemData m_ItemData;
    Handle<UI_TextmeshWithUnderlay> m_PackageTitleText;
    Handle<Text> m_PackageAmountText;
    Handle<Image> m_SeasonalCurrencyIcon, m_PackageIcon;
    Handle<BuyButton> m_PurchaseButton;
};

} // namespace plink
