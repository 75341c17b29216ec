#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <string>
#include <vector>

namespace plink {

class ScrollView;
class UI_Button;
class UI_ShopButton;
class Widget;
struct SeasonalShopProductData;

// The gem shop, a tab of the bottom menu with three tabs of its own: troops and buildings for Gems, and the packages of
// the product catalogue. It is laid out once, when it is first shown. (The shop of the seasons is UI_RealSeasonalShop.)
class UI_SeasonalShop : public Component {
public:
    enum Tab : int { kTroops, kBuildings, kPackages, kTabCount };

    // Fills the menu's page.
    static UI_SeasonalShop& Build(SceneObject& page);

    void OnTapGemButton(int index);
    void UpdatePackageVisibility(const std::string& productID, bool isVisible);

    // The resource path of its GemShopTable.
    std::string m_SeasonalShopData;

private:
    // What one tab shows: headers and containers of four cards, each below the last.
    struct Content {
        Handle<Widget> widget;
        float height = 0.0f;
        // The one that is being filled.
        Handle<Widget> container{};

        void AddHeader(const std::string& title);
        // The container for one more card.
        SceneObject& NextPlace();
    };

    void OnEnable() override;

    void LoadSeasonalShop();
    void LoadItems(Content& content, std::string_view titleId, const std::vector<SeasonalShopProductData>& items);
    void LoadPackages();
    // Closes the gaps of the packages that are hidden: the shown ones of each section stand three to a row in the
    // catalogue's order, and the rows and headers follow each other without empty places.
    void ArrangePackages();
    void ResetTabs();
    void ShowTab();
    void ResizeScrollRect(float height);
    // Switches off the troops and buildings that are far out of view.
    void ActivateOnViewObject();

    std::array<Handle<UI_Button>, kTabCount> m_GemShopTabButtons;
    std::array<Content, kTabCount> m_Contents;
    Handle<ScrollView> m_ScrollRect;
    std::vector<Handle<Widget>> m_SeasonalShopItems;
    std::vector<Handle<UI_ShopButton>> m_Packages;
    int m_CurrentIndex = kTroops;
    bool m_ShopDataInitialised = false;
};

} // namespace plink
