#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/Scenes.h"

namespace plink {

// Loads a scene, and raises OnLoadingProgressUpdated in every frame until it is there.
Routine LoadSceneRoutine(std::string sceneName, SceneLoadMode mode);

} // namespace plink
