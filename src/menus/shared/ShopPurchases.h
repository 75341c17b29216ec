#pragma once

#include "engine/scene/Templates.h"
#include "menus/shared/Purchases.h"
#include "world/troops/TroopRace.h"

namespace plink {

// What the gem shop and the seasonal shop do alike: handing goods over.
namespace menus {

// Puts a new building into the inventory, sends its icon flying there and counts it for its people's achievement.
void StoreBuilding(const std::string& technicalName, TroopRace race, const Picture& icon);

// Announces a package of a currency, with a shower of it in the middle of the screen.
void CelebratePackage(const ObjectTemplate& shower, int amount, const std::string& currencyName);

} // namespace menus
} // namespace plink
