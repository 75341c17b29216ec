#pragma once

namespace plink::hud {

// The game's canvases, back to front. The loading screen hides the HUD but not the panels: start-up may have to ask
// which account to keep.
enum SortOrder : int {
    kHudOrder = 10,
    kLoadingOrder = 20,
    kPanelOrder = 30,
    kCutsceneOrder = 35,
    kPopupOrder = 40,
    kTopmostOrder = 50
};

} // namespace plink::hud
