#pragma once

#include "engine/core/Local.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"

#include <array>
#include <vector>

namespace plink {

class Image;
class ScrollView;
class SeasonalItemBar;
class Text;
class UI_Button;
class UI_TextmeshWithUnderlay;
class Widget;
struct RealSeasonalShopItemData;
struct ShopProductData;

// The shop of the running season: troops and buildings for its currency, and packages of that currency for Gems. The
// rows are built once, with what can be bought first, and keep their order for as long as the panel is open.
class UI_RealSeasonalShop : public Component {
public:
    static void Build(SceneObject& root);

    // Turns the open shop to its packages.
    static Event<>& OnGoToSeasonalPackages() { return Local<Events>().goToSeasonalPackages; }
    static void SendGoToSeasonalPackages() { OnGoToSeasonalPackages().Raise(); }

    static bool CheckIfAffordable(const RealSeasonalShopItemData& item);
    static bool CheckIfUnlocked(const RealSeasonalShopItemData& item);
    static bool CheckIfPurchasable(const RealSeasonalShopItemData& item);

    void OnTroopButtonPressed();
    void OnBuildingButtonPressed();
    void OnPackagesButtonPressed();

private:
    enum Tab : int { kTroops, kBuildings, kPackages, kTabCount };

    // The height of a tab's content: so much for each row of offers, and so much more. The note at its foot takes what
    // is left over.
    struct Heights {
        float perRow, extra;
    };
    static constexpr Heights kTroopHeights{190.0f, 360.0f};
    static constexpr Heights kBuildingHeights{190.0f, 190.0f};
    static constexpr Heights kPackageHeights{600.0f, 550.0f};
    static constexpr std::size_t kPackagesPerRow = 2;

    struct Page {
        Handle<UI_Button> button;
        Handle<Widget> content;
        // Lays the rows out, at the top of the content.
        Handle<SceneObject> rows;
        Handle<Image> noteIcon;

        void Fit(Heights heights, std::size_t rowCount) const;
    };
    struct Counter {
        Handle<Image> icon;
        Handle<UI_TextmeshWithUnderlay> amount;
    };
    struct Events {
        Event<> goToSeasonalPackages;
    };

    void OnStart() override;
    void OnDestroy() override;

    void ShowSeason();
    void PopulateTroopContent();
    void PopulateBuildingContent();
    void PopulatePackageContent();
    static const ShopProductData* FindPremiumTroop();
    void AddItemBars(Tab tab, const ObjectTemplate& barTemplate, std::vector<RealSeasonalShopItemData> items);
    void ShowTab(Tab tab);

    void Close();
    void HandleSeasonalCurrencyChanged();
    void HandleGemChanged();
    void UpdateThemeAmountText();

    Handle<Text> m_RealSeasonalShop_TitleTxt;
    Handle<Image> m_LeftDecoration, m_RightDecoration, m_TopDecoration;
    Counter m_SeasonalCurrency, m_GemCurrency;
    // How many items of each of the season's two themes the player owns.
    std::array<Counter, 2> m_ThemeCounters;
    std::array<Page, kTabCount> m_Pages;
    Handle<ScrollView> m_ScrollRect;
    ObjectTemplate m_TroopSeasonalItembarTemplate, m_BuildingSeasonalItemBarTemplate, m_PackageSeasonalItemBarTemplate;

    // The troops and buildings, without the premium troop.
    std::vector<Handle<SeasonalItemBar>> m_ItemBars;
    // The troops tab has been pressed before.
    bool m_PopUpOpen = false;
};

} // namespace plink
