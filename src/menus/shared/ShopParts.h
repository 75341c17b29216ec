#pragma once

#include "menus/shared/MenuParts.h"

#include <span>

// The parts that the shops have in common.
namespace plink::menus {

// The tabs of a shop in the bottom menu stand beside its offers, which leaves a whole card in view on the lowest
// screen.
inline constexpr float kShopTabWidth = 200.0f;
struct ShopTab {
    const char* name;
    const char* titleId;
};
UI_Button& AddShopTab(Widget& column, std::string name);
void SelectShopTab(std::span<const Handle<UI_Button>> tabs, int selectedIndex, Color selectedInk, Color ink);

// One thing for sale, upright: its title, its picture, and a button that shows only the price.
struct OfferCard {
    Image& card;
    UI_TextmeshWithUnderlay& title;
    // Behind the icon, named "IconWell".
    Image& well;
    Image& icon;
    // Named "Buy".
    BuyButton& buy;
};
OfferCard AddOfferCard(const kit::Spot& spot, float titleSize, float titleHeight, std::string_view currencyIcon);

// Makes the root a button of the HUD's hot-button column.
struct HotButton {
    UI_Button& button;
    // Over the button's foot, with room for two lines.
    UI_TextmeshWithUnderlay& caption;
};
HotButton AddHotButton(SceneObject& root, kit::ButtonColor color, std::string_view icon);

} // namespace plink::menus
