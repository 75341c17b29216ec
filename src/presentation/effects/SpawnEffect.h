#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Templates.h"

namespace plink {

// Makes an effect that already stands at its place when it starts to play. Null for an empty template.
SceneObject* SpawnEffect(const ObjectTemplate& effect, Vec3 position, Quat rotation = kNoRotation);

} // namespace plink
