#pragma once

#include "world/ItemQuantityData.h"

namespace plink {

// How many of one kind of troop the player owns. Its entry in the cloud save: "TROOP_TIKO_01_1STAR_RED 2 ".
struct TroopQuantityData : ItemQuantityData {};

} // namespace plink
