/*
 * Lays out the HQ tab: a scroll list with the level row, progress bar, divider, boost heading and
 * prestige button. Build creates the component first and then fills its handles, which the tab's
 * other code uses to change texts and pictures. The boost bars are not made here, only their
 * template. The order in which the list's children are added matters, because the bars are later
 * inserted by index.
 */
#include "menus/hq/UI_HQ.h"

#include "economy/hq/HQ_RuntimeData.h"
#include "menus/hq/UI_HQ_BoostItemBar.h"
#include "menus/shared/MenuParts.h"

namespace plink {

using namespace kit;
using namespace menus;

UI_HQ& UI_HQ::Build(SceneObject& page, HQ_RuntimeData& hq) {
    auto& tab = page.Add<UI_HQ>();
    tab.m_HQRuntimeData = hq;
    // The template names the builder that gives each new bar its parts; AddBoostBar instantiates
    // it once per boost.
    tab.m_BoostBarTemplate = {"BoostBar", UI_HQ_BoostItemBar::Build};
    tab.m_ScrollRect = AddScrollList({page, "List"}, kRowPitch - kRowHeight);
    tab.m_ScrollRect->OnScrolled.Add(&tab, &UI_HQ::InViewListTouch);

    SceneObject& list = tab.m_ScrollRect->m_Content->Owner();
    // The level row, progress bar, divider and heading take the indices 0 to 3, which
    // kFirstBoostBarIndex counts on. Another child among them means raising that constant.
    tab.BuildLevelRow(list);
    const ProgressBar progress = AddProgressBar({list, "Progress", At::Top(56)});
    tab.m_ProgressFill = progress.fill;
    tab.m_ProgressText = UI_TextmeshWithUnderlay::On(progress.label);
    AddDivider({list, "Divider", At::Top(kSmallGap)});
    tab.m_BoostsLabel = AddText({list, "BoostsLabel", At::Top(56)}, kHeading);
    // Added last at index 4, then pushed down as boost bars are placed from 4 on.
    tab.BuildPrestigeButton(list);
    return tab;
}

void UI_HQ::BuildLevelRow(SceneObject& list) {
    const MenuRow row = AddMenuRow({list, "HQRow", At::Top(kRowHeight)}, kRudarIcon);
    m_HeadIcon = row.icon;
    m_NameText = row.name;
    m_LevelText = row.level;
    m_ProductionText = row.detail;
    // The well around the head icon is a button of its own and brings the camera back.
    MakePressable<UI_Button>(row.well).OnClick({this, &UI_HQ::ResetCamera});

    m_Buy = row.buy;
    m_Buy->m_CaptionColor = Color::Hex(0xB66618);
    m_PKGIncreaseText = row.buy.m_GainText;
    // This row shows what the next purchase adds, so the gain text is switched on; the boost bars
    // use the same kind of row without touching it.
    m_PKGIncreaseText->SetActive(true);
    // Kept apart from m_Buy because the tutorial's pointer needs the button itself as its target.
    m_LevelUpButton = row.buy.m_Button;
    m_LevelUpButton->OnClick({this, &UI_HQ::UpgradeHQ});
}

// The button has two faces, one for the normal state and one for the cooldown. Both fill the same
// area and would overlap if shown together, so their owners are kept for switching. A single click
// handler serves both.
void UI_HQ::BuildPrestigeButton(SceneObject& list) {
    Widget& area = AddGroup({list, "PrestigeArea", At::Top(208)});
    m_PaperBrownBG = AddCard({area, "Paper"}, Surface::Well).Owner();
    auto& button = AddBlankButton<UI_Button>({area, "Prestige", At::Fill().Inset(kGap)}, ButtonColor::Blue);
    button.OnClick({this, &UI_HQ::OnPrestigeButtonPressed});
    m_PrestigeButtonImage = button.Backing();
    constexpr TextStyle kLine = kOverIsland.Sized(34.0f);

    Widget& normal = AddRow({FaceOf(button), "Normal", At::Fill().Inset(kGap, 0)}, kWideGap);
    m_NormalPrestigeText = normal.Owner();
    m_PrestigeIcon = AddIcon({normal, "Icon", At::Left(112)}, kSparkIcon);
    m_PrestigeTitle = AddText({normal, "Title"}, kTitle.Left());
    Widget& reward = AddColumn({normal, "Reward", At::Right(400)}, 0.0f, Align::Center);
    m_UnlockText = AddText({reward, "Unlock", At::Top(kFit)}, kLine);
    m_ObtainableAmount = AddText({reward, "Amount", At::Top(kFit)}, kTitle);
    m_PrestigeDescription = AddText({reward, "Description", At::Top(48)}, kLine);

    Widget& cooldown = AddRow({FaceOf(button), "Cooldown", At::Fill().Inset(kGap, 0)}, kWideGap);
    m_CooldownPrestigeText = cooldown.Owner();
    AddIcon({cooldown, "Icon", At::Left(112)}, "UI/UIAssets/Shop/UI_Icon_WatchVideo");
    m_WatchAdText = AddText({cooldown, "WatchAd"}, kLine.Left());
    Widget& wait = AddColumn({cooldown, "Wait", At::Right(340)}, 0.0f, Align::Center);
    m_CooldownTitle = AddText({wait, "Title", At::Top(48)}, kLine);
    Image& timer = AddCard({wait, "Timer", At::Top(72)}, Surface::Pill);
    m_CooldownTimerText = AddText({timer, "Time"}, kOverIsland);
    // The pill's object is kept so that the countdown can be shown and hidden as a whole. It
    // starts hidden.
    m_CooldownTimer = timer.Owner();
    m_CooldownTimer->SetActive(false);
}

} // namespace plink
