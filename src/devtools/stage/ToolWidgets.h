#pragma once

#include "engine/ui/kit/Kit.h"
#include "hud/SortOrder.h"
#include "hud/widgets/UI_Button.h"

// What the tools' screens add to the kit. Their texts are for developers, and are not translated.
namespace plink {

// The tools' canvases, back to front, over all of the game's.
enum ToolSortOrder : int { kOverlayOrder = hud::kTopmostOrder + 10, kToolOrder, kCheatsOrder, kLauncherOrder };

// Two buttons across a panel.
inline Widget& AddToolGrid(const kit::Spot& spot) {
    return kit::AddGroup(spot, Layout::Grid({432.0f, kit::kTouchSize}, kit::kGap));
}

inline UI_Button& AddToolButton(const kit::Spot& spot, kit::ButtonColor color, std::string_view caption) {
    auto& button = kit::AddButton<UI_Button>(spot, color, caption);
    button.Label()->SetStyle(kit::kOverIslandSmall);
    return button;
}

} // namespace plink
