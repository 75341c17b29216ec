/*
 * Builds the countdown's widgets and hands them to a new UI_PirateTimer. The component goes on a
 * child of the HUD, and the widgets go under the boost bar's canvas, hidden until TurnOnUI.
 */
#include "engine/ui/kit/Kit.h"
#include "hud/PlayerUIManager.h"
#include "hud/top_bar/UI_ProgressBar.h"
#include "world/raids/UI_PirateTimer.h"

namespace plink {

using namespace kit;

// It stands where the HQ's progress bar is at other times.
UI_PirateTimer& UI_PirateTimer::AddTo(PlayerUIManager& hud) {
    auto& timer = hud.Owner().AddChild("RaidCountdown").Add<UI_PirateTimer>();
    // Copied once, so the progress bar must exist and have its heights by now.
    timer.m_PreboostPosition = hud.m_ProgressBar->m_PreboostPosition;
    timer.m_PostboostPosition = hud.m_ProgressBar->m_PostboostPosition;

    Widget& root = AddGroup({*hud.m_BoostBarCanvas, "PirateTimer"});
    root.Owner().SetAsFirstSibling();
    root.Owner().SetActive(false);
    timer.m_TimerParentGO = root.Owner();
    timer.m_Vignette = AddImage({root, "Vignette"}, "raids/vignette");
    // Starts transparent, and Pulse later changes nothing but the opacity.
    timer.m_Vignette->SetColor(kRed.WithAlpha(0.0f));

    Widget& row = AddGroup({root, "Countdown", At::BottomCenter(752, 128).Pivoted(0.5f, 0.5f)});
    AddPopIn(row.Owner());
    timer.m_TimerTransform = row;
    const ProgressBar bar = AddProgressBar({row, "Bar", At::Middle(72).Inset(88, 0, 0, 0)}, kRed);
    bar.label.SetStyle(kOverIsland.OneLine());
    timer.m_TimerBar = bar.fill;
    timer.m_TimerText = bar.label;
    AddIcon({row, "Skull", At::Left(128)}, "UI/UIAssets/HUD/Pirate");
    return timer;
}

} // namespace plink
