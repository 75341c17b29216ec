#pragma once

#include "engine/ui/kit/Kit.h"
#include "hud/HudViews.h"
#include "screens/shared/Dialogs.h"

// The parts that the views of those screens share.
namespace plink::screens {

using hud::HudPicture;

// A dialog with that title, whose close button closes it.
inline kit::Panel<UI_Button> AddDialog(Component& screen, std::string_view titleId,
                                       const Placement& placement = kit::kDialog) {
    const auto panel = kit::AddPanel<UI_Button>(screen.Owner(), placement, Localised(titleId));
    panel.close.OnClick({&screen, [&screen] { Close(screen); }});
    return panel;
}

// The button that ends a dialog, in the middle of its column.
inline UI_Button& AddMainButton(Widget& column, const char* name, std::string_view textId,
                                std::optional<std::string_view> icon = {}) {
    return kit::AddButton<UI_Button>({column, name, At::Center(440, kit::kButtonHeight)}, kit::ButtonColor::Green,
                                     Localised(textId), icon);
}

// A well with a warning sign, as tall as its text.
inline Text& AddWarning(Widget& column, std::string_view text = {}) {
    constexpr float kSignSize = 72.0f;
    Image& well = kit::AddCard({column, "Warning", At::Top(kFit)}, kit::Surface::Well);
    well.SetLayout(
        Layout::Column(0).Padded({kSignSize + 2 * kit::kWideGap, kit::kWideGap, kit::kWideGap, kit::kWideGap}));
    kit::AddIcon({well, "Sign", At::MiddleLeft(kSignSize, kSignSize).Moved(kit::kWideGap, 0).Floating()},
                 HudPicture("Warning"));
    return kit::AddLabel({well, "Text", At::Top(kFit)}, kit::kCaption.Sized(30).Colored(kit::kBadInk).Left(), text);
}

} // namespace plink::screens
