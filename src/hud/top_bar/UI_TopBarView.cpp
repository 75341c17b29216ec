/*
 * Builds the top of the HUD: the beam with the name plate and shortcuts, the income rates, the
 * back and reset-camera buttons, and the currency counters. BuildTopBar adds the UI_TopBar
 * component before it calls the helpers, since they store their widgets in it, and some widgets go
 * to the PlayerUIManager as well. AddCounter, a pill with an icon and a text, serves the name
 * plate, the rates and the currencies alike. The canvases must be set in the hud beforehand,
 * because the builders dereference them at once.
 */
#include "hud/HudViews.h"
#include "hud/panels/UI_Transition_Interface.h"
#include "hud/top_bar/UI_CurrencyDisplay.h"
#include "hud/top_bar/UI_FinalVaziGeneratedDisplay.h"
#include "hud/top_bar/UI_TopBar.h"
#include "presentation/tooltips/PlinkTooltipTrigger.h"

namespace plink::hud {

using namespace kit;

namespace {

constexpr float kBarHeight = 144.0f;
// Also the size of the name plate's icon, so that it matches the buttons beside it.
constexpr float kShortcutSize = 108.0f;
// Shared by the Gem and the seasonal counter, so that the two pills are equally wide.
constexpr float kGemCounterWidth = 296.0f;
// The room below the beam in its picture, which holds the shadow.
constexpr Insets kBeamShadow{0.0f, 0.0f, 0.0f, 16.0f};
constexpr int kFirstAchievementsTab = 0;

void BuildNamePlate(UI_TopBar& bar, Widget& row, UI_Transition_Interface& screens) {
    const Counter plate = AddCounter({row, "NamePlate", At::Middle(80).Inset(kSmallGap, 0, kGap, 0)}, kShortcutSize,
                                     HudPicture("Profile"), kHeading.Sized(38));
    plate.pill.SetPicture(HudPicture("name_plate"));
    // SetName puts arbitrary text here, not one of the game's own strings, so the label is told to
    // take it literally.
    plate.amount.m_DefaultText->SetLiteral(true);
    MakePressable<UI_Button>(plate.pill).OnClick({&screens, &UI_Transition_Interface::LoadPlayerStats});
    // The icon and the label are children of the pill, so hiding this one object hides the whole
    // plate.
    bar.m_PlayerNameBacking = plate.pill.Owner();
    bar.m_PlayerName = plate.amount;
}

void BuildShortcuts(PlayerUIManager& hud, UI_TopBar& bar, Widget& row, UI_Transition_Interface& screens) {
    using Screens = UI_Transition_Interface;
    // The name serves both as the widget's name and as the picture's, so changing one here also
    // changes which picture is looked up.
    const auto add = [&](const char* name, Callback<> open) {
        auto& button = AddRoundButton<UI_Button>({row, name, At::Center(kShortcutSize, kShortcutSize)},
                                                 ButtonColor::Blue, HudPicture(name));
        // The negative inset lets the icon reach 6 units beyond its parent on each side.
        button.iconImage->Place(At::Fill().Inset(-6));
        button.OnClick(std::move(open));
        return &button;
    };
    // Bar and hud keep the same button: the bar to hide it in a mode, the hud for the marks below.
    // LoadAchievement takes a tab, hence the lambda, which holds screens by reference, so screens
    // must outlive the button.
    hud.m_AchievementButton = bar.m_AchievementsButton =
        add("Achievements", {&screens, [&screens] { screens.LoadAchievement(kFirstAchievementsTab); }});
    hud.m_CalendarButton = bar.m_CalendarButton = add("Calendar", {&screens, &Screens::LoadCalendarRewards});
    hud.m_MailButton = bar.m_MailButton = add("Mail", {&screens, &Screens::LoadMail});
    hud.m_InventoryButton = bar.m_InventoryButton = add("Inventory", {&screens, &Screens::LoadInventory});
    hud.m_SettingsButton = bar.m_SettingsButton = add("Settings", {&screens, &Screens::LoadSettings});

    // The marks come last because they dereference the button handles set above.
    hud.m_AchievementNotification = AddMark(*hud.m_AchievementButton);
    hud.m_MailNotification = AddMark(*hud.m_MailButton);
    hud.m_InventoryNotification = AddMark(*hud.m_InventoryButton);
}

SceneObject& BuildRates(PlayerUIManager& hud) {
    // Hangs from the canvas and not from the bar's root, so the bar needs the returned object to
    // hide the rates in a mode.
    Widget& panel = AddGroup({*hud.m_TopBarCanvas, "Rates", At::TopRight(0, 0)});
    HangFromTop(hud, panel, {-80, -312});
    const auto add = [&](const char* name, float y) {
        return AddCounter({panel, name, At::MiddleRight(240, 56).Moved(56, y)}, 64, HudPicture(name), kOverIslandSmall);
    };
    // The offsets 12 and -56 lie 68 apart, which leaves a gap of 12 between two pills 56 high.
    const Counter perTap = add("TapRate", 12);
    const Counter perSecond = add("IdleRate", -56);
    PlinkTooltipTrigger::On(perTap.pill, "FINAL_AKG_DESC", &perTap.icon);
    PlinkTooltipTrigger::On(perSecond.pill, "FINAL_PKG_DESC", &perSecond.icon);
    auto& display = panel.Owner().Add<UI_FinalVaziGeneratedDisplay>();
    display.m_AKGText = perTap.amount.m_DefaultText;
    display.m_PKGText = perSecond.amount.m_DefaultText;
    // The hud gets the whole pills, whereas the display's members of the same names are the texts
    // inside them.
    hud.m_AKGText = perTap.pill;
    hud.m_PKGText = perSecond.pill;
    return panel.Owner();
}

} // namespace

Counter AddCounter(const Spot& spot, float iconSize, std::string_view icon, const TextStyle& role) {
    Image& pill = AddImage(spot, HudPicture("counter"));
    // The icon sticks out to the left by an eighth of its size, and the text begins where the icon
    // ends. For a size of 64 the overhang is 8, so the icon covers -8 to 56 and the text is inset
    // by 64 - 8 = 56.
    const float overhang = iconSize / 8.0f;
    const Placement besideIcon = At::Fill().Inset(iconSize - overhang, 0, kWideGap, 0);
    return {pill, AddIcon({pill, "Icon", At::MiddleLeft(iconSize, iconSize).Moved(-overhang, 0)}, icon),
            UI_TextmeshWithUnderlay::On(AddLabel({pill, "Amount", besideIcon}, role.OneLine(), "0"))};
}

void BuildTopBar(PlayerUIManager& hud, UI_Transition_Interface& screens) {
    Widget& root = AddGroup({*hud.m_TopBarCanvas, "TopBar", At::Top(kBarHeight).Pivoted(0.5f, 0.5f)});
    HangFromTop(hud, root, {0, -177});
    auto& bar = root.Owner().Add<UI_TopBar>();
    hud.m_TopBar = bar;

    Image& beam = AddImage({root, "Beam"}, HudPicture("top_beam"));
    beam.SetOverhang(kBeamShadow);
    beam.SetTakesTouches(true);
    bar.m_TopBarBackground = beam;
    // Moved up by its own height, it sits just above the beam. As the beam's child it is hidden
    // along with it.
    hud.m_IPhoneXTop = AddImage({beam, "NotchBar", At::Top(kNotchHeight).Moved(0, kNotchHeight)}, HudPicture("plank"));
    hud.m_IPhoneXTop->SetTakesTouches(true);

    Widget& row = AddRow({root, "Row", At::Fill().Inset(kWideGap, kGap)}, 12);
    BuildNamePlate(bar, row, screens);
    BuildShortcuts(hud, bar, row, screens);
    bar.m_BonusBar = BuildRates(hud);

    // Takes the left end of the bar, where the name plate is; SetLook hides the plate when it
    // shows this button.
    auto& back = AddIconButton<UI_Button>({root, "Back", At::MiddleLeft(176, 104).Moved(kWideGap, 4)}, ButtonColor::Red,
                                          HudPicture("Back"));
    back.OnClick({&bar, &UI_TopBar::OnBackButtonPressed});
    // OnEnable does not call SetLook, so what is built here must already match the normal look.
    back.SetActive(false);
    bar.m_BackButton = back;

    // A child of the bar's root and not of the rates, so it stays when SetLook hides those.
    const Placement belowRates = At::BottomRight(kTouchSize, kTouchSize).Moved(-kWideGap, -264);
    auto& reset =
        AddRoundButton<UI_Button>({root, "ResetCamera", belowRates}, ButtonColor::Blue, HudPicture("ResetCamera"));
    reset.OnClick({&bar, &UI_TopBar::OnResetCameraButtonPressed});
    hud.m_ResetCameraButton = bar.m_ResetCameraButton = reset;
}

void BuildCurrencyDisplay(PlayerUIManager& hud) {
    Widget& root = AddGroup({*hud.m_CurrencyBarCanvas, "Currencies", At::TopCenter(0, 0)});
    HangFromTop(hud, root, {0, -367});
    auto& display = root.Owner().Add<UI_CurrencyDisplay>();
    hud.m_UICurrencyDisplay = display;

    // With centres at 53 and -25 and heights of 84 and 52, this pill ends at 11 and the Gems begin
    // at 1, a gap of 10.
    const Counter rudar = AddCounter({root, "Rudar", At::Center(432, 84).Moved(0, 53)}, 100, kRudarIcon, kTitle);
    display.m_VaziCounter = rudar.amount;
    display.m_RudarIcon = rudar.icon;

    const TextStyle small = kOverIsland.Sized(34);
    // Wide enough for the most Gems that a balance holds, ten digits, at the smallest size.
    const Counter gems =
        AddCounter({root, "Gems", At::Center(kGemCounterWidth, 52).Moved(0, -25)}, 64, kGemIcon, small);
    display.m_GemCounter = gems.amount;
    display.m_GemCounterBacking = gems.pill.Owner();
    display.m_GemsIcon = gems.icon;

    const Placement belowGems = At::TopCenter(kGemCounterWidth, 52).Pivoted(0.5f, 0.5f);
    // Placed on the canvas by itself, outside the group above. The Gems' centre is at -367 - 25 =
    // -392 and this one's at -452, so two pills 52 high keep 8 between them. It is built with no
    // picture, and the display receives the icon's handle.
    const Counter seasonal = AddCounter({*hud.m_CurrencyBarCanvas, "SeasonalCurrency", belowGems}, 64, {}, small);
    HangFromTop(hud, seasonal.pill, {0, -452});
    PlinkTooltipTrigger::On(seasonal.pill, "SEASONALCURRENCY_DESC", &seasonal.icon);
    display.m_SeasonalCurrencyCounter = seasonal.amount;
    display.m_SeasonalCurrencyCounterBacking = seasonal.pill.Owner();
    display.m_SeasonalCurrencyIcon = seasonal.icon;
}

} // namespace plink::hud
