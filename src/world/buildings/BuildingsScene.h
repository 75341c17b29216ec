#pragma once

namespace plink {

class SceneObject;

// One for every building of ItemModels. A model is built when the first building of its kind is.
void RegisterBuildingTemplates();
// Adds the building manager.
void AddBuildings(SceneObject& root);

} // namespace plink
