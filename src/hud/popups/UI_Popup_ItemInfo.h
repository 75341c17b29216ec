#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace plink {

class Image;
class UI_Button;
class UI_TextmeshWithUnderlay;
struct BuildingUnlockData;
struct FacilityData;
struct RealSeasonalShopItemData;
struct SeasonalShopProductData;
struct ShopProductData;
struct TroopTemplate;
struct TroopUnlockData;

// The card behind an item's info button: its name, picture and description, icons for its people and kind, the bonus
// that it brings and the troops that it unlocks. Open a fresh one and call one Initialise.
class UI_Popup_ItemInfo : public Component {
public:
    static void Build(SceneObject& root);

    void Initialise(const BuildingUnlockData& unlockData);
    void Initialise(const TroopUnlockData& troopUnlockData);
    // An item of the gem shop.
    void Initialise(const SeasonalShopProductData& productData);
    // An item of the seasonal shop.
    void Initialise(const RealSeasonalShopItemData& itemData);
    // A product for real money.
    void Initialise(const ShopProductData& productData);
    // Any card, from texts in the player's language.
    void Initialise(const Picture& sprite, const std::string& title, const std::string& description,
                    bool isUseRedRibbon);
    // With an amount of a currency in place of the description.
    void Initialise(const Picture& sprite, const std::string& title, int amount, const Picture& currencyIcon);
    // These three show a title only.
    void Initialise(const TroopTemplate& troop);
    void Initialise(const FacilityData* facility);
    void InitialisePrestige(const std::string& name);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void Close();
    void ShowItem(const Picture& sprite, const std::string& title, const std::string& description);
    void ShowTraits(std::string_view race, std::string_view type);
    void ShowBonus(const std::string& captionId, const std::string& multiplier);
    // Towers, trees and silos show their kind in place of their people.
    void ShowSpecialBuilding(std::string_view technicalName);
    // False when the building unlocks none.
    bool ShowUnlockedTroops(const std::string& technicalName);

    Handle<UI_Button> m_CloseBtn;
    Handle<Image> m_RibbonHeader;
    Picture m_RedRibbon;
    Handle<UI_TextmeshWithUnderlay> m_ItemName, m_ItemDescription;
    Handle<Image> m_ItemIcon, m_RaceIcon, m_TypeIcon, m_SeasonalIcon;
    Handle<SceneObject> m_TraitIconGroup;
    Handle<UI_TextmeshWithUnderlay> m_PKGAKGText, m_PKGAKGMultiplier;
    Handle<UI_TextmeshWithUnderlay> m_RelatedItemText, m_SecondaryEffectText;
    std::vector<Handle<Image>> m_UnlockIcons;
    Handle<SceneObject> m_ItemBonusGroup, m_RelatedItemsGroup, m_ImageGroup, m_PrestigeGroup;
    Handle<SceneObject> m_ItemDescriptionWithIcon;
    Handle<UI_TextmeshWithUnderlay> m_ItemDescriptionWithIconText;
    Handle<Image> m_ItemDescriptionIcon;
};

} // namespace plink
