#pragma once

#include "engine/scene/Component.h"

namespace plink {

// Marks a scene object as a facility.
class FacilityRuntimeData : public Component {};

} // namespace plink
