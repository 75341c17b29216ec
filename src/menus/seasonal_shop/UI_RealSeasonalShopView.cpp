/*
 * Builds the object tree of the seasonal shop and leaves handles to its parts in the component,
 * whose other methods work on them. Build adds the component first, because the templates, the
 * counters and the button callbacks are all stored in it or point at it. The panel follows, then
 * its garlands, the counter row, and last the tabs with their pages, which share one scroll view.
 * Inside a row or column the order of the Add calls is the order on screen, so moving a call moves
 * the part.
 */
#include "menus/seasonal_shop/UI_RealSeasonalShop.h"

#include "hud/HudViews.h"
#include "menus/seasonal_shop/UI_RealSeasonalBuilding_ItemBar.h"
#include "menus/seasonal_shop/UI_RealSeasonalPackage_ItemBar.h"
#include "menus/seasonal_shop/UI_RealSeasonalTroop_ItemBar.h"
#include "menus/shared/MenuParts.h"
#include "menus/shared/Purchases.h"

namespace plink {

using namespace kit;
using namespace menus;

namespace {

constexpr float kPackageWidth = 432.0f;
constexpr Vec2 kSideGarland{112.0f, 448.0f};

// It hangs on the frame, on the side that is -1 for the left and 1 for the right.
Image& AddSideGarland(Image& frame, std::string name, float side) {
    // A side of -1 gives the anchor x = 0.5 - 0.5 = 0, the left edge of the frame, and a side of 1
    // gives x = 1, the right edge. The shift by -side * kSmallGap then draws either garland
    // inwards.
    const Placement place = At::Point({0.5f + side / 2.0f, 1.0f}, kSideGarland.x, kSideGarland.y).Pivoted(0.5f, 1.0f);
    Image& garland = AddIcon({frame, std::move(name), place.Moved(-side * kSmallGap, -104).Floating()});
    // One picture serves both sides: the left garland keeps a scale of 1, and the right one gets
    // -1, which mirrors it.
    garland.Owner().SetLocalScale({-side, 1.0f, 1.0f});
    return garland;
}

// Says how the currency is earned. Returns the place for its picture.
Image& AddNote(Widget& content, float iconSize) {
    Widget& note = AddColumn({content, "Note"}, kSmallGap, Align::Center);
    Image& icon = AddIcon({note, "Icon", At::Center(iconSize, iconSize)});
    AddLabel({note, "Text", At::Top(kFit).Inset(kGap, 0)}, kCaption, Localised("SEASONALCURRENCY_DESC"));
    return icon;
}

} // namespace

void UI_RealSeasonalShop::Build(SceneObject& root) {
    using Self = UI_RealSeasonalShop;
    auto& shop = root.Add<Self>();
    shop.m_TroopSeasonalItembarTemplate = {"Troop", UI_RealSeasonalTroop_ItemBar::Build};
    shop.m_BuildingSeasonalItemBarTemplate = {"Building", UI_RealSeasonalBuilding_ItemBar::Build};
    shop.m_PackageSeasonalItemBarTemplate = {"Package", UI_RealSeasonalPackage_ItemBar::Build};

    const auto panel = AddPanel<UI_Button>(root, kTallPanel);
    shop.m_RealSeasonalShop_TitleTxt = panel.title;
    panel.close.OnClick({&shop, &Self::Close});

    // The room takes only 80 of the column's height, while the garland in it is 180 tall and
    // raised by 72, so it stands out beyond its room.
    Widget& garlandRoom = AddGroup({panel.body, "GarlandRoom", At::Top(80)});
    shop.m_TopDecoration = AddIcon({garlandRoom, "TopDecoration", At::TopCenter(960, 180).Moved(0, 72)});
    shop.m_LeftDecoration = AddSideGarland(panel.frame, "LeftDecoration", -1.0f);
    shop.m_RightDecoration = AddSideGarland(panel.frame, "RightDecoration", 1.0f);

    Widget& counters = AddRow({panel.body, "Counters", At::Top(56).Inset(kScreenMargin, 0, kGap, 0)}, kScreenMargin);
    const auto addCounter = [&](std::string name, const Placement& place, std::string_view icon) {
        const hud::Counter counter = hud::AddCounter({counters, std::move(name), place}, 72, icon, kOverIslandSmall);
        counter.pill.SetPicture("UI/UIAssets/HUD/counter_wood");
        return Counter{counter.icon, counter.amount};
    };
    shop.m_ThemeCounters[0] = addCounter("FirstTheme", At::Left(144), {});
    shop.m_SeasonalCurrency = addCounter("Currency", At::Fill(), kRudarIcon);
    shop.m_GemCurrency = addCounter("Gems", At::Fill(), kGemIcon);
    shop.m_ThemeCounters[1] = addCounter("SecondTheme", At::Left(144), {});

    Widget& tabs = AddTabStrip({panel.body, "Tabs", At::Top(kButtonHeight)});
    shop.m_ScrollRect = AddScrollView({panel.body, "List"});
    // Makes a tab button and its page together, so that they cannot get out of step. The note is
    // added after the rows in the same column and therefore stays below the last row, however many
    // there are.
    const auto addPage = [&](const std::string& name, std::string_view icon, void (Self::*show)(), const Layout& layout,
                             float noteIconSize) {
        auto& button = AddIconButton<UI_Button>({tabs, name}, ButtonColor::Gold, icon);
        button.OnClick({&shop, show});
        Widget& content = AddColumn({*shop.m_ScrollRect->m_Content, name + "List", At::Top(kFit)}, 0.0f);
        Widget& rows = AddGroup({content, "Rows", At::Top(kFit)}, layout);
        return Page{button, content, rows.Owner(), AddNote(content, noteIconSize)};
    };
    // The layout wants the gap between rows, not their pitch: 190 - 176 = 14.
    const Layout list = Layout::Column(kRowPitch - kRowHeight);
    // The grid adds kGap between its rows, so it is taken off the cell here and the rows still
    // repeat at kPackageHeights.perRow.
    const Layout grid = Layout::Grid({kPackageWidth, kPackageHeights.perRow - kGap}, kGap);
    // A braced list is evaluated from left to right, so this order sets both the order of the tabs
    // and the index of each page: troops 0, buildings 1, packages 2.
    shop.m_Pages = {
        addPage("SeasonalTroops", "UI/UIAssets/HUD/TabTroops", &Self::OnTroopButtonPressed, list, 56),
        addPage("SeasonalBuildings", "UI/UIAssets/HUD/TabBuildings", &Self::OnBuildingButtonPressed, list, 56),
        addPage("SeasonalPackages", kGemIcon, &Self::OnPackagesButtonPressed, grid, 256)};
}

} // namespace plink
