/*
 * Shows the prestige shop as three tabs over one shared scroll view. Build lays out the tabs, an
 * empty grid for each kind of skin and a group for new islands; the first OnEnable fills the grids
 * from Settings and selects the island tab. A press goes through OnSelectTab to ShowTabContent,
 * which turns on one group and gives the scroll view the height stored for it. The heights must
 * therefore be worked out before a tab is selected.
 */
#include "menus/prestige/UI_Shop.h"

#include "menus/prestige/UI_PrestigeShopButton.h"
#include "menus/shared/Purchases.h"
#include "menus/shared/ShopParts.h"
#include "world/skins/IslandHeadSkinData.h"
#include "world/skins/IslandSkinData.h"

namespace plink {

using namespace kit;
using namespace menus;

namespace {

// In the order of UI_Shop::Tab, because the same index picks the name, the title, the button and
// the content.
constexpr std::array<ShopTab, UI_Shop::kTabCount> kTabs{{
    {"HQSkins", "MENU_PRESTIGESHOP_HQSKIN_TITLE"},
    {"IslandSkins", "MENU_PRESTIGESHOP_ISLANDSKINS_TITLE"},
    {"NewIslands", "MENU_PRESTIGESHOP_NEWISLANDS_TITLE"},
}};

constexpr Color kSelectedTabInk = Color::Hex(0x1A3942);
constexpr Color kTabInk = Color::Hex(0x2A5763);

constexpr int kSkinsPerRow = 3;
constexpr float kSkinRowPitch = 455.0f;
constexpr float kContentMargin = 55.0f;
constexpr Vec2 kSkinCard{248.0f, 420.0f};

SceneObject& AddSkinGrid(Widget& content, std::string name) {
    return AddGroup({content, std::move(name)}, Layout::Grid(kSkinCard, kGap)).Owner();
}

UI_TextmeshWithUnderlay& AddComingSoon(const Spot& spot, std::string_view icon) {
    Image& well = AddCard(spot, Surface::Well);
    AddIcon({well, "Icon", At::Center(160, 160).Moved(0, 56)}, icon).SetAlpha(0.6f);
    return AddText({well, "Label", At::Middle(112).Inset(kGap, 0).Moved(0, -96)}, kBody.Colored(kSoftInk));
}

} // namespace

UI_Shop& UI_Shop::Build(SceneObject& page) {
    auto& shop = page.Add<UI_Shop>();
    shop.m_PrestigeShopButton = {"Skin", UI_PrestigeShopButton::Build};

    Widget& tabs = AddColumn({page, "Tabs", At::Left(kShopTabWidth)});
    for (int index = 0; index < kTabCount; ++index) {
        UI_Button& tab = AddShopTab(tabs, kTabs[index].name);
        tab.OnClick({&shop, [&shop, index] { shop.OnSelectTab(index); }});
        shop.m_PrestigeShopTabButtons[index] = tab;
    }

    shop.m_ScrollRect = AddScrollView({page, "List", At::Fill().Inset(kShopTabWidth + kGap, 0, 0, 0)});
    Widget& content = *shop.m_ScrollRect->m_Content;
    shop.m_HQSkinsContent = AddSkinGrid(content, "HQSkinList");
    shop.m_IslandSkinsContent = AddSkinGrid(content, "IslandSkinList");
    shop.m_NewIslandsContent = AddGroup({content, "NewIslandList"}).Owner();
    // Nothing fills this tab later, so its height is fixed here to that of one card, 420.
    shop.m_FloatingIslandContentHeight = kSkinCard.y;
    shop.m_HQSkinsComingSoonText = AddComingSoon({*shop.m_HQSkinsContent, "ComingSoon"}, "UI/UIAssets/HUD/TabHQ");
    shop.m_NewIslandsComingSoonText =
        AddComingSoon({*shop.m_NewIslandsContent, "ComingSoon"}, "UI/UIAssets/HUD/Hourglass");
    return shop;
}

void UI_Shop::OnEnable() {
    ResetTabs();
    // The flag is true from the first showing on, so later ones only repaint the tabs and keep the
    // one that was selected.
    if (std::exchange(m_UIShopInitialised, true))
        return;
    for (const auto& label : {m_HQSkinsComingSoonText, m_NewIslandsComingSoonText})
        label->SetText(Localised("MENU_BUILD_LABEL_COMINGSOON"));
    for (int index = 0; index < kTabCount; ++index)
        m_PrestigeShopTabButtons[index]->SetText(Strings::ToUpper(Localised(kTabs[index].titleId)));
    PopulateHQSkinTab();
    PopulateIslandSkinTab();
    OnSelectTab(kIslandSkins);
}

void UI_Shop::OnSelectTab(int index) {
    // The exchange stores the new index and returns the old one. Pressing the open tab again
    // changes nothing, and the initial -1 lets the first selection through.
    if (std::exchange(m_CurrentSelectedIndex, index) == index)
        return;
    ResetTabs();
    ShowTabContent(index);
}

void UI_Shop::ResetTabs() {
    SelectShopTab(m_PrestigeShopTabButtons, m_CurrentSelectedIndex, kSelectedTabInk, kTabInk);
}

void UI_Shop::ShowTabContent(int selectedTab) {
    if (selectedTab < 0 || selectedTab >= kTabCount)
        return;
    m_HQSkinsContent->SetActive(selectedTab == kHQSkins);
    m_IslandSkinsContent->SetActive(selectedTab == kIslandSkins);
    m_NewIslandsContent->SetActive(selectedTab == kNewIslands);
    const std::array heights{m_HQSkinContentHeight, m_IslandSkinContentHeight, m_FloatingIslandContentHeight};
    m_ScrollRect->m_Content->SetHeight(heights[selectedTab]);
    m_ScrollRect->SetVerticalPosition(1.0f);
}

template <class Skins>
float UI_Shop::Populate(SceneObject& content, const Skins& skins) {
    for (const auto& skin : skins)
        Instantiate(m_PrestigeShopButton, &content)->Get<UI_PrestigeShopButton>()->Init(skin);
    // Leaves room for one card more than there are skins: 3 skins give 1 + 3 / 3 = 2 rows, and 2 *
    // 455 + 55 = 965 in height. The HQ grid needs this for its coming soon card.
    const int rows = 1 + static_cast<int>(skins.size()) / kSkinsPerRow;
    return static_cast<float>(rows) * kSkinRowPitch + kContentMargin;
}

void UI_Shop::PopulateHQSkinTab() {
    m_HQSkinContentHeight = Populate(*m_HQSkinsContent, Settings().m_IslandHeadSkins);
    // Build made this card before the skins, so it would otherwise stand first in the grid. The
    // label's parent is the card itself.
    m_HQSkinsComingSoonText->Owner().Parent()->SetAsLastSibling();
}

void UI_Shop::PopulateIslandSkinTab() {
    m_IslandSkinContentHeight = Populate(*m_IslandSkinsContent, Settings().m_IslandSkins);
}

} // namespace plink
