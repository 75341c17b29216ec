/*
 * Builds the bar for the HQ level beneath the boost bar's canvas and hands its parts to a
 * UI_ProgressBar component. That component sits on an object of its own rather than on the root
 * group, so switching the group off does not switch off the component that has to bring it back.
 * The medal carries the level, the bar the progress, and a click on the round button goes to
 * HandleBarInteraction.
 */
#include "economy/hq/HQ_RuntimeData.h"
#include "hud/HudViews.h"
#include "hud/top_bar/UI_ProgressBar.h"

namespace plink::hud {

using namespace kit;

void BuildProgressBar(PlayerUIManager& hud, HQ_RuntimeData* hq) {
    auto& bar = hud.Owner().AddChild("HQProgress").Add<UI_ProgressBar>();
    hud.m_ProgressBar = bar;
    bar.m_HQRuntimeDataRef = hq;
    // From the bottom of the screen to the bar's middle.
    bar.m_Tutorial0Position = {176, 264, 400};
    bar.m_PreboostPosition = {232, 248, 320};
    bar.m_PostboostPosition = {392, 400, 528};

    // Pivoted at its centre, because the three heights above are measured to the bar's middle and
    // not to its lower edge.
    Widget& root = AddGroup({*hud.m_BoostBarCanvas, "HQProgressBar", At::BottomCenter(752, 128).Pivoted(0.5f, 0.5f)});
    bar.m_ProgressBarParentTransform = root;
    const ProgressBar progress = AddProgressBar({root, "Bar", At::Middle(72).Inset(96, 0, 72, 0)}, kGreen);
    progress.label.SetStyle(kOverIsland.Sized(36).OneLine());
    bar.m_ProgressBarFront = progress.fill;
    bar.m_ProgressText = UI_TextmeshWithUnderlay::On(progress.label);

    Image& medal = AddIcon({root, "Medal", At::Left(128)}, HudPicture("medal"));
    AddIcon({medal, "Icon", At::Fill().Inset(20, 14, 20, 26)}, HudPicture("TabHQ"));
    Image& plate = AddImage({medal, "LevelPlate", At::BottomCenter(120, 44).Moved(0, -12)}, HudPicture("counter_wood"));
    bar.m_HQLevelText = UI_TextmeshWithUnderlay::On(AddLabel({plate, "Level"}, kOverIslandSmall.OneLine()));

    auto& upgrade = AddRoundButton<UI_Button>({root, "UpgradeHQ", At::MiddleRight(120, 120)}, ButtonColor::Gold,
                                              HudPicture("Upgrade"));
    upgrade.OnClick({&bar, &UI_ProgressBar::HandleBarInteraction});
    bar.m_UpgradeButton = upgrade;
}

} // namespace plink::hud
