#pragma once

#include "engine/ui/kit/Kit.h"
#include "hud/widgets/UI_TextmeshWithUnderlay.h"

namespace plink {

// For the builders of screens: the kit's label, as the text widget that the game's code writes to.
inline UI_TextmeshWithUnderlay& AddText(const kit::Spot& spot, const TextStyle& role, std::string_view text = {}) {
    return UI_TextmeshWithUnderlay::On(kit::AddLabel(spot, role, text));
}

} // namespace plink
