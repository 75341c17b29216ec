#pragma once

#include "engine/ui/kit/Kit.h"
#include "hud/widgets/AddText.h"
#include "hud/widgets/UI_Button.h"
#include "menus/shared/BuyButton.h"

// The parts from which the tabs of the bottom menu are built, so that they look alike.
namespace plink::menus {

// A row, and the distance from one to the next.
inline constexpr float kRowHeight = 176.0f;
inline constexpr float kRowPitch = 190.0f;

// One thing for sale:   [icon]  Name           [ caption ]
//                       level   detail         [  price  ]
struct MenuRow {
    // A row layout: what is added to it stands after the button, unless it is given another sibling index.
    Image& card;
    // Behind the icon, named "IconWell".
    Image& well;
    Image& icon;
    // Over the foot of the icon.
    UI_TextmeshWithUnderlay& level;
    // The column of the name and the detail, which takes further lines.
    Widget& texts;
    UI_TextmeshWithUnderlay& name;
    // Has room for two lines.
    UI_TextmeshWithUnderlay& detail;
    // Named "Buy".
    BuyButton& buy;
};
MenuRow AddMenuRow(const kit::Spot& spot, std::string_view currencyIcon);

} // namespace plink::menus
