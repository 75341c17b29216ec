#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace plink {

class SceneObject;

// The centres of a building's tiles in its model's own space, as assets/models/buildings/README.md gives them.
std::vector<Vec3> FootprintCentres(int tiles);

// One for every building of ItemModels. A model is built when the first building of its kind is.
void RegisterBuildingTemplates();
// Adds the building manager.
void AddBuildings(SceneObject& root);

} // namespace plink
