#pragma once

#include "world/ItemQuantityData.h"

namespace plink {

// How many of one kind of building the player owns. Its entry in the cloud save: "BUILD_TIKO_BARRACKS_ALL_01_1STAR 2 ".
struct BuildingQuantityData : ItemQuantityData {};

} // namespace plink
