#pragma once

#include "engine/scene/Component.h"

namespace plink {

// What a building on the island is and which tiles it stands on.
class Building_DataScript : public Component {};

} // namespace plink
