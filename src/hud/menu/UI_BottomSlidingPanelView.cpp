/*
 * Builds the menu's frame and fills the handles that UI_BottomSlidingPanel works through.
 * BuildMenuFrame makes the menu component first, then the frame with its board and contents, and
 * has the header, the tabs and the closed frame's buttons built into them. HandOver comes last,
 * because it copies the finished handles to the HUD. The HUD's main canvas and top bar must exist
 * before this runs, as both are dereferenced here.
 */
#include "hud/HudViews.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/top_bar/UI_TopBar.h"
#include "presentation/tooltips/PlinkTooltipTrigger.h"

namespace plink::hud {

using namespace kit;
using Menu = UI_BottomSlidingPanel;

namespace {

// From the top of the frame, where the arrow stands, to the top of its board.
constexpr float kBoardTop = 52.0f;
// Also the width of the round help button, which makes it as wide as the row is high.
constexpr float kHeaderHeight = 88.0f;
constexpr float kTabBarHeight = 128.0f;
constexpr float kModeButtonSize = 136.0f;

// In the order of the tabs.
constexpr std::array<const char*, Menu::kTabCount> kTabNames = {"HQ",     "Facilities", "Buildings",
                                                                "Troops", "GemShop",    "PrestigeShop"};

// Builds the parts for all tabs side by side in one row; ShowHeader later picks those that suit
// the selected tab.
void BuildHeader(Menu& menu, Widget& header) {
    menu.m_Title = UI_TextmeshWithUnderlay::On(
        AddLabel({header, "Title", At::Fill().Inset(kGap, 0, 0, 0)}, kHeading.Left().OneLine()));

    const auto addCount = [&](const char* name, float width, std::string_view icon) {
        const Counter count = AddCounter({header, name, At::Center(width, 56)}, 72, icon, kOverIslandSmall);
        count.pill.SetPicture(HudPicture("counter_wood"));
        // Counters start hidden, and ShowHeader turns them on for their tabs.
        count.pill.Owner().SetActive(false);
        return count;
    };
    const Counter buildings = addCount("BuildingsBought", 152, HudPicture("TabBuildings"));
    menu.m_NumberOfBuildingsCount = buildings.pill.Owner();
    menu.m_NumberOfBuildingsText = buildings.amount;
    const Counter troops = addCount("TroopsBought", 152, HudPicture("TabTroops"));
    menu.m_NumberOfTroopsCount = troops.pill.Owner();
    menu.m_NumberOfTroopsText = troops.amount;
    // No icon is given, since SetCountText sets one for buildings or for troops.
    const Counter multiplier = addCount("Multiplier", 232, {});
    menu.m_MultiplierCount = multiplier.pill.Owner();
    menu.m_MultiplierCountText = multiplier.amount;
    menu.m_MultiplierIcon = multiplier.icon;
    PlinkTooltipTrigger::On(buildings.pill, "BUILD_BOUGHT_DESC", &buildings.icon);
    PlinkTooltipTrigger::On(troops.pill, "TROOP_BOUGHT_DESC", &troops.icon);
    PlinkTooltipTrigger::On(multiplier.pill, "MULTIPLIER_DESC", &multiplier.icon);
    const Counter sparks = addCount("Sparks", 248, kSparkIcon);
    menu.m_PrestigeCurrency = sparks.pill.Owner();
    menu.m_PrestigeCurrencyText = sparks.amount;

    auto& denomination = AddButton<UI_Button>({header, "BuyMultiplier", At::Left(280)}, ButtonColor::Blue);
    denomination.OnClick({&menu, &Menu::ChangeDenomination});
    menu.m_ChooseDenominationButton = denomination;

    auto& filter = AddButton<UI_Button>({header, "Filter", At::Left(208)}, ButtonColor::Blue);
    filter.replaceBackingImage = PictureOf(ButtonColor::Gold);
    filter.OnClick({&menu, &Menu::ToggleFilterPanel});
    // Hidden because the menu starts on the HQ tab; ShowSelectedTab shows it for buildings and
    // troops.
    filter.SetActive(false);
    menu.m_FilterButton = filter;
    for (const UI_Button* button : {&denomination, &filter})
        button->Label()->SetStyle(kOverIsland.Sized(34).OneLine());

    auto& help =
        AddRoundButton<UI_Button>({header, "Help", At::Left(kHeaderHeight)}, ButtonColor::Blue, HudPicture("Help"));
    help.OnClick({&menu, &Menu::OnTutorialButtonPressed});
    // The menu keeps the object and not the button, as all it does with it is show or hide it.
    menu.m_TutorialButton = help.Owner();
}

void BuildTabs(Menu& menu, Widget& area, Widget& bar) {
    // This order must match Tab, kTabNames and the menu's Pages, because one index serves them
    // all.
    const std::array pages = {&menu.m_HQTab,     &menu.m_FacilitiesTab, &menu.m_BuildingTab,
                              &menu.m_TroopsTab, &menu.m_SeasonalTab,   &menu.m_ShopTab};
    for (int index = 0; index < Menu::kTabCount; ++index) {
        // One name makes both the objects and the picture: "Troops" gives "TroopsPage",
        // "TabTroops" and the picture "TabTroops". Changing a name therefore changes which picture
        // is looked up.
        const std::string name = kTabNames[index];
        SceneObject& page = AddGroup({area, name + "Page"}).Owner();
        // Agrees with the menu's m_SelectedIndex, which starts at kHQTab.
        page.SetActive(index == Menu::kHQTab);
        *pages[index] = page;

        auto& tab = AddIconButton<UI_Button>({bar, "Tab" + name}, ButtonColor::Wood, HudPicture("Tab" + name));
        tab.replaceBackingImage = PictureOf(ButtonColor::Gold);
        // The index is captured by value, so each button keeps its own after the loop has moved
        // on.
        tab.OnClick({&menu, [&menu, index] { menu.OnClickCategoryBarButton(index); }});
        menu.m_CategorySelectionBar[index] = tab;
    }
    menu.m_FilterPlace = AddGroup({area, "FilterPlace"}).Owner();
}

// What shows of the closed frame.
void BuildHandles(Menu& menu, Widget& frame, UI_TopBar& topBar) {
    // At 96 high the arrow fits in the 100 units that stay in view when the frame is closed, so it
    // can be reached in both states.
    auto& arrow = AddIconButton<UI_Button>({frame, "MenuArrow", At::TopCenter(240, 96)}, ButtonColor::Gold,
                                           HudPicture("MenuArrow"));
    arrow.OnClick({&menu, &Menu::OnClickPanelArrow});
    menu.m_SlidingButton = arrow;

    // The clicks go to the top bar, while the menu holds these buttons just to hide them as it
    // opens. The name also selects the picture.
    const auto addModeButton = [&](const char* name, const Placement& corner, void (UI_TopBar::*enter)()) {
        auto& button = AddRoundButton<UI_Button>({frame, name, corner.Inset(kScreenMargin, 0).Moved(0, 64)},
                                                 ButtonColor::Blue, HudPicture(name));
        button.OnClick({&topBar, enter});
        return &button;
    };
    menu.m_EditModeButton =
        addModeButton("EditMode", At::TopLeft(kModeButtonSize, kModeButtonSize), &UI_TopBar::OnClickEditMode);
    menu.m_CameraModeButton =
        addModeButton("PictureMode", At::TopRight(kModeButtonSize, kModeButtonSize), &UI_TopBar::OnClickCameraMode);
}

// The HUD gets its own handles to the same widgets, so a button that is replaced later has to be
// replaced in both places.
void HandOver(PlayerUIManager& hud, Menu& menu) {
    const auto& tabs = menu.m_CategorySelectionBar;
    hud.m_BottomSlidingPanel = menu;
    hud.m_CatHQ = tabs[Menu::kHQTab];
    hud.m_CatFacilities = tabs[Menu::kFacilitiesTab];
    hud.m_CatBuildings = tabs[Menu::kBuildingsTab];
    hud.m_CatTroops = tabs[Menu::kTroopsTab];
    hud.m_CatSeasonal = tabs[Menu::kGemShopTab];
    hud.m_CatShop = tabs[Menu::kPrestigeShopTab];
    hud.m_ArrowUp = menu.m_SlidingButton;
    hud.m_DenominationButton = menu.m_ChooseDenominationButton;
    hud.m_FilterButton = menu.m_FilterButton;
    hud.m_EditModeButton = menu.m_EditModeButton;
    hud.m_CameraModeButton = menu.m_CameraModeButton;

    // Marks are added through the handles set above, so they must follow them. The two shop tabs
    // get none.
    hud.m_ArrowUpNotification = AddMark(*hud.m_ArrowUp);
    hud.m_HQNotification = AddMark(*hud.m_CatHQ);
    hud.m_FacilityNotification = AddMark(*hud.m_CatFacilities);
    hud.m_BuildingNotification = AddMark(*hud.m_CatBuildings);
    hud.m_TroopNotification = AddMark(*hud.m_CatTroops);
}

} // namespace

void BuildMenuFrame(PlayerUIManager& hud) {
    // Placed under the HUD itself and not under the main canvas, so hiding that canvas does not
    // turn the component off.
    auto& menu = AddGroup({hud, "BottomSlidingPanel", At::BottomCenter(0, 0)}).Owner().Add<Menu>();
    menu.m_Hud = hud;

    // The menu gives the frame its height and its place.
    Widget& frame = AddGroup({*hud.m_MainCanvas, "Menu", At::Bottom(0)});
    menu.m_Frame = frame;
    AddImage({frame, "Board", At::Fill().Inset(0, kBoardTop, 0, 0)}, HudPicture("menu_board")).SetTakesTouches(true);

    // The contents start 112 units below the frame's top, 12 below the strip that shows when
    // closed, so none of them peeks out at the bottom of the screen. They are a canvas of their
    // own, which PlaceFrame switches as a whole.
    auto& contents =
        Spot(frame, "Contents", At::Fill().Inset(kScreenMargin, Menu::kClosedHeight + 12, kScreenMargin, kGap))
            .Add<Canvas>();
    // Header and tab bar have fixed heights, so the pages between them take up the difference: a
    // frame that grows from 808 to 1128 gives them 320 more.
    contents.SetLayout(Layout::Column(kSmallGap));
    menu.m_Contents = contents;
    BuildHeader(menu, AddRow({contents, "Header", At::Top(kHeaderHeight)}));
    menu.m_VertScrollArea = AddGroup({contents, "Pages"});
    menu.m_CatSelectionBar = AddTabStrip({contents, "Tabs", At::Top(kTabBarHeight)});
    // Needs the two handles set just above, which it dereferences.
    BuildTabs(menu, *menu.m_VertScrollArea, *menu.m_CatSelectionBar);

    BuildHandles(menu, frame, *hud.m_TopBar);
    HandOver(hud, menu);
}

} // namespace plink::hud
