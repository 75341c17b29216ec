/*
 * Builds the filter panel's widgets in the place the bottom menu keeps for it. Build adds the
 * component, hands it the menu and both tabs, then makes a sheet with a header and two lines of
 * button groups. The tables of choices drive those groups: AddChoices makes one captioned group
 * from a table, and AddChoice one button from an entry. A UI_FilterButtons on each of these
 * buttons ties it to the panel and to a single filter value.
 */
#include "foundation/GlobalEvents.h"
#include "hud/HudViews.h"
#include "hud/Neighbours.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "menus/buildings/UI_Buildings.h"
#include "menus/filter/UI_FilterButtons.h"
#include "menus/filter/UI_FilterPanel.h"
#include "menus/troops/UI_Troops.h"

namespace plink {

using namespace hud;
using namespace kit;

namespace {

// The caption height serves three times: as a group's top padding, as the height of the caption in
// it, and as a part of a line's height. The two button widths are for a picture alone and for a
// picture with a word.
constexpr float kHeaderHeight = 72.0f;
constexpr float kCaptionHeight = 40.0f;
constexpr float kIconButtonWidth = 104.0f;
constexpr float kWordButtonWidth = 228.0f;

// A button shows its picture, which is below UI/UIAssets, and its word if it has one.
struct Choice {
    // Names the button's widget; it is not shown to the player.
    const char* name;
    ListFilter::Value value;
    const char* picture;
    // Null makes a button with a picture only.
    const char* textId = nullptr;
};

constexpr Choice kRaces[] = {{"Tiko", TroopRace::TIKO, "UI_ICON_TIKO"},
                             {"Varn", TroopRace::VARN, "UI_ICON_VARN"},
                             {"Kogg", TroopRace::KOGG, "UI_ICON_KOGG"}};
// Troop types and building types have tables of their own because Build keeps their groups apart,
// one for each kind of list.
constexpr Choice kTroopTypes[] = {{"Ground", TroopType::GROUND, "UI_ICON_TRAITS_GROUND"},
                                  {"Air", TroopType::AIR, "UI_ICON_TRAITS_AIR"}};
constexpr Choice kBuildingTypes[] = {{"Barracks", BuildingType::TROOP, "UI_ICON_BUILDINGTROOP"},
                                     {"Tower", BuildingType::TOWER, "UI_ICON_TOWER"},
                                     {"Silo", BuildingType::KOINTAINER, "UI_ICON_SILO"},
                                     {"Tree", BuildingType::TREE, "UI_ICON_TREE"},
                                     {"Misc", BuildingType::MISC, "UI_ICON_BUILDINGMISC"}};
constexpr Choice kAvailabilities[] = {
    {"New", AvailabilityType::NEW, "HUD/New", "FILTER_BUTTON_NEW"},
    {"Unlocked", AvailabilityType::UNLOCKED, "HUD/Unlocked", "FILTER_BUTTON_UNLOCKED"}};
constexpr Choice kColours[] = {{"Blue", ColourType::BLUE, "Filter/BLUE"},
                               {"Red", ColourType::RED, "Filter/RED"},
                               {"Cyan", ColourType::CYAN, "Filter/CYAN"},
                               {"Violet", ColourType::VIOLET, "Filter/VIOLET"}};

void AddChoice(UI_FilterPanel& panel, Widget& row, const Choice& choice) {
    // "HUD/New" becomes "UI/UIAssets/HUD/New".
    const std::string picture = std::string("UI/UIAssets/") + choice.picture;
    // The text id decides the kind of button: "New" has one and is 228 wide, "Tiko" has none and
    // is 104 wide.
    auto& button = choice.textId ? AddButton<UI_Button>({row, choice.name, At::Left(kWordButtonWidth)},
                                                        ButtonColor::Wood, Localised(choice.textId), picture)
                                 : AddIconButton<UI_Button>({row, choice.name, At::Left(kIconButtonWidth)},
                                                            ButtonColor::Wood, picture);
    if (choice.textId)
        button.Label()->SetStyle(kOverIslandSmall.OneLine());
    button.replaceBackingImage = PictureOf(ButtonColor::Gold);
    button.Owner().Add<UI_FilterButtons>(panel, button, choice.value);
}

// A group's buttons below its caption.
SceneObject& AddChoices(UI_FilterPanel& panel, Widget& line, const char* name, std::string_view captionId,
                        std::span<const Choice> choices) {
    // The top padding keeps the buttons clear of the caption, which floats so that the row does
    // not lay it out as one more button.
    Widget& group = AddGroup({line, name, At::Left(kFit)}, Layout::Row(kSmallGap).Padded({0, kCaptionHeight, 0, 0}));
    AddLabel({group, "Caption", At::Top(kCaptionHeight).Inset(kSmallGap, 0).Floating()}, kCaption.Left().OneLine(),
             Localised(captionId));
    for (const Choice& choice : choices)
        AddChoice(panel, group, choice);
    // Lets Build hold on to a group that must be shown or hidden as a whole.
    return group.Owner();
}

void AddHeader(UI_FilterPanel& panel, Widget& sheet) {
    Widget& header = AddRow({sheet, "Header", At::Top(kHeaderHeight)});
    AddLabel({header, "Title", At::Fill().Inset(kSmallGap, 0)}, kHeading.Left().OneLine(), Localised("SEARCH_TITLE"));

    auto& clear =
        AddButton<UI_Button>({header, "Clear", At::Left(208)}, ButtonColor::Red, Localised("FILTER_BUTTON_CLEAR"));
    clear.Label()->SetStyle(kOverIslandSmall.OneLine());
    // The button has two handlers for a click, one for the sound and one for the clearing.
    clear.OnClick({&panel, [] { PlayCue(&SoundMusicManager::PlayUIBack); }});
    clear.OnClick({&panel, &UI_FilterPanel::ClearFilters});

    AddRoundButton<UI_Button>({header, "Guide", At::Left(kHeaderHeight)}, ButtonColor::Blue, HudPicture("Info"))
        .OnClick({&panel, [] { GlobalEvents::SendShowTooltip("FILTER_GUIDE_TEXT", {}); }});
}

} // namespace

// The menu must have its m_FilterPlace by now, as it is used without a test.
UI_FilterPanel& UI_FilterPanel::Build(UI_BottomSlidingPanel& menu, UI_Buildings& buildings, UI_Troops& troops) {
    SceneObject& place = *menu.m_FilterPlace;
    // Cuts off whatever part of the sliding sheet lies outside the place.
    place.GetWidget()->SetClipsChildren(true);
    auto& panel = place.Add<UI_FilterPanel>();
    panel.m_SlidingPanel = menu;
    panel.m_BuildingUI = buildings;
    panel.m_TroopUI = troops;

    Image& sheet = AddCard({place, "FilterSheet", At::Top(kFit)}, Surface::Framed);
    sheet.SetLayout(Layout::Column(kSmallGap).Padded({40, kScreenMargin, 40, 40}));
    // Starts switched off, in keeping with a panel that begins hidden and with an openness of 0.
    sheet.Owner().SetActive(false);
    panel.m_Sheet = sheet;
    AddHeader(panel, sheet);

    const auto addLine = [&sheet]() -> Widget& {
        // High enough for a caption with a button of touch size below it.
        return AddRow({sheet, "Line", At::Top(kCaptionHeight + kTouchSize)}, kScreenMargin, Align::Start);
    };
    Widget& kinds = addLine();
    AddChoices(panel, kinds, "Race", "SEARCH_RACE", kRaces);
    // Only the two type groups are remembered, since which of them is offered depends on the tab.
    // Race, colour and availability are the same for both.
    panel.m_TroopTypeFilter = AddChoices(panel, kinds, "TroopType", "SEARCH_TROOPTYPE", kTroopTypes);
    panel.m_BuildingTypeFilter = AddChoices(panel, kinds, "BuildingType", "SEARCH_BUILDINGTYPE", kBuildingTypes);
    Widget& others = addLine();
    AddChoices(panel, others, "Colour", "SEARCH_COLOUR", kColours);
    AddChoices(panel, others, "Availability", "SEARCH_AVAILABILITY", kAvailabilities);
    return panel;
}

} // namespace plink
