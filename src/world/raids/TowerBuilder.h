#pragma once

#include <string_view>

namespace plink {

class SceneObject;

// For the builder of a defence tower's template, once the object has its model: makes the tower aim its joint "top" and
// shoot during raids. The tower's id decides its weapon.
void AddTowerWeapon(SceneObject& model, std::string_view techName);

} // namespace plink
