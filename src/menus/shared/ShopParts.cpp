/*
 * Builds the tabs, offer cards and hot buttons that the shops share, and returns references or
 * small structs for the caller to fill. Nothing is remembered between calls: SelectShopTab is told
 * the whole set of tabs each time and dresses each of them anew.
 */
#include "menus/shared/ShopParts.h"

#include "hud/PlayerUIManager.h"

namespace plink::menus {

using namespace kit;

UI_Button& AddShopTab(Widget& column, std::string name) {
    Image& card = AddCard({column, std::move(name), At::Top(128)});
    auto& tab = MakePressable<UI_Button>(card);
    tab.SetParts(&card, nullptr, &AddLabel({card, "Label", At::Fill().Inset(kSmallGap, kGap)}, kHeading.Sized(30.0f)));
    // The picture for the selected state, in contrast to the card's normal one.
    tab.replaceBackingImage = PictureOf(Surface::Highlight);
    return tab;
}

void SelectShopTab(std::span<const Handle<UI_Button>> tabs, int selectedIndex, Color selectedInk, Color ink) {
    constexpr float kSelectedLabelRise = 5.0f;
    // Going through all the tabs also resets the one selected before, so nobody has to keep track
    // of it. An index that matches no tab, such as -1, leaves them all unselected.
    for (int index = 0; index < std::ssize(tabs); ++index) {
        const bool selected = index == selectedIndex;
        tabs[index]->ToggleBackingSprite(selected);
        tabs[index]->SetTextColor(selected ? selectedInk : ink);
        tabs[index]->Label()->SetAnchoredY(selected ? kSelectedLabelRise : 0.0f);
    }
}

OfferCard AddOfferCard(const Spot& spot, float titleSize, float titleHeight, std::string_view currencyIcon) {
    Image& card = AddCard(spot);
    card.SetLayout(Layout::Column(kSmallGap).Padded({kGap, kGap, kGap, kWideGap}));
    // The negative inset lets the title reach into the card's side padding by kSmallGap at either
    // end, which leaves more width for long names.
    auto& title = AddText({card, "Title", At::Top(titleHeight).Inset(-kSmallGap, 0)}, kHeading.Sized(titleSize));
    Image& well = AddCard({card, "IconWell"}, Surface::Well);
    Image& icon = AddIcon({well, "Icon", At::Fill().Inset(4)});
    BuyButton& buy = BuyButton::Add({card, "Buy", At::Bottom(104)}, currencyIcon);
    // BuyButton::Add has already hidden the gain, so the price is now the only line. The height of
    // 104 would be too low for all three.
    buy.m_CaptionText->SetActive(false);
    return {card, title, well, icon, buy};
}

HotButton AddHotButton(SceneObject& root, ButtonColor color, std::string_view icon) {
    constexpr float kSize = PlayerUIManager::kHotButtonSize;
    auto& button = AddRoundButton<UI_Button>(Spot::On(root, At::Center(kSize, kSize)), color, icon);
    // As wide as the margin at the screen's edge allows, so that a seven-letter Japanese word keeps to one line.
    return {button, AddText({root, "Caption", At::BottomCenter(192, 72).Moved(0, -kScreenMargin)},
                            kOverIslandSmall.Sized(kSmallestText))};
}

} // namespace plink::menus
