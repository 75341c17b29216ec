#pragma once

#include "engine/ui/kit/Kit.h"
#include "hud/PlayerUIManager.h"
#include "hud/widgets/UI_Button.h"

// The builders of the main screen's parts, for AddHud. Each builds below the manager's canvases and hands it what it
// needs; components that must go on while those canvases are off stand below the manager's own object.
namespace plink {

class HQ_RuntimeData;
class UI_Transition_Interface;

namespace hud {

void BuildTopBar(PlayerUIManager& hud, UI_Transition_Interface& screens);
void BuildCurrencyDisplay(PlayerUIManager& hud);
// Needs the top bar.
void BuildMenuFrame(PlayerUIManager& hud);
void BuildProgressBar(PlayerUIManager& hud, HQ_RuntimeData* hq);
// Needs the top bar and the menu frame.
void BuildUnlockFeedback(PlayerUIManager& hud);

// How much lower the top of the HUD lies on a tall screen, to clear its notch.
inline constexpr float kNotchHeight = 105.0f;

inline std::string HudPicture(std::string_view name) {
    return "UI/UIAssets/HUD/" + std::string(name);
}

// A red dot on the button's corner, hidden at first.
inline SceneObject& AddMark(UI_Button& button) {
    Image& dot = kit::AddBadge(button.Owner(), "Mark").dot;
    dot.SetAnchoredY(-20.0f);
    SceneObject& mark = dot.Owner();
    mark.SetActive(false);
    return mark;
}

// Has the widget stand at that anchored position on a tall screen, and without the notch's room on any other.
inline void HangFromTop(PlayerUIManager& hud, Widget& widget, Vec2 tallPosition) {
    hud.m_PositionsByShape.push_back({widget, tallPosition + Vec2(0.0f, kNotchHeight), tallPosition});
}

struct Counter {
    Image& pill;
    Image& icon;
    UI_TextmeshWithUnderlay& amount;
};
// An amount on a dark pill, with its icon over the pill's left end.
Counter AddCounter(const kit::Spot& spot, float iconSize, std::string_view icon, const TextStyle& role);

} // namespace hud
} // namespace plink
