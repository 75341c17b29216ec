#pragma once

namespace plink {

class SceneObject;

// Every troop of the catalogue.
void RegisterTroopTemplates();

// The troop manager, and the spheres of air that flyers keep out of.
void AddTroops(SceneObject& root);

} // namespace plink
