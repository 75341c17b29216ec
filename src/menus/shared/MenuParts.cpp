/*
 * Lays out one row for sale from left to right: the icon in its well, a column of texts, and the
 * buy button. The references returned let the caller fill in the parts.
 */
#include "menus/shared/MenuParts.h"

namespace plink::menus {

using namespace kit;

MenuRow AddMenuRow(const Spot& spot, std::string_view currencyIcon) {
    Image& card = AddCard(spot);
    card.SetLayout(Layout::Row(kGap).Padded({kGap, kSmallGap, kSmallGap, kGap}));

    Image& well = AddCard({card, "IconWell", At::Center(136, 136)}, Surface::Well);
    Image& icon = AddIcon({well, "Icon", At::Fill().Inset(4)});
    auto& level = AddText({well, "Level", At::Bottom(40).Inset(-12, -8)}, kOverIslandSmall);

    Widget& texts = AddColumn({card, "Texts"}, 0.0f, Align::Center);
    auto& name = AddText({texts, "Name", At::Top(56)}, kHeading.Sized(40.0f).Left());
    auto& detail = AddText({texts, "Detail", At::Top(kFit)}, kCaption.Left());

    // The buy button is made inside this list, after the other parts, which puts it last in the
    // card's row. The values must keep the order of MenuRow's members.
    return {card, well, icon, level, texts, name, detail, BuyButton::Add({card, "Buy", At::Right(320)}, currencyIcon)};
}

} // namespace plink::menus
