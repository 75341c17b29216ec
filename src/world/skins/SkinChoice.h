#pragma once

#include <optional>
#include <vector>

namespace plink {

// The skin that the player has selected, provided that it is unlocked.
template <class Skin>
std::optional<Skin> UnlockedSelection(int selected, const std::vector<int>& unlocks) {
    return std::size_t(selected) < unlocks.size() && unlocks[selected] != 0 ? std::optional(Skin(selected))
                                                                            : std::nullopt;
}

} // namespace plink
