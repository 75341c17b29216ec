#pragma once

#include "hud/unlocks/UnlockFeedbackData.h"

namespace plink {

class UserData;

// The items that the menus hold back during the tutorial, and that it announces when it lets them out.
namespace TutorialUnlocks {

struct Item {
    DisplayItemType type;
    std::string technicalName;
};

std::vector<Item> FirstHuts();
// Depends on which of the first huts the player has built.
std::vector<Item> AtTheEnd(const UserData& player);
// Flies each icon to its tab, and says how many there are.
void Announce(const std::vector<Item>& items);

} // namespace TutorialUnlocks
} // namespace plink
