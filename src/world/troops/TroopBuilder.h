#pragma once

#include <string>
#include <string_view>

namespace plink {

class SceneObject;
struct ItemModel;
struct ModelVariant;

// Where TemplateDataManager::GetTroopTemplate looks for the troop.
std::string TroopTemplatePath(std::string_view techName);

// Builds one of the player's troops. It stands still until the troop manager has set it up.
void BuildTroop(SceneObject& root, const ItemModel& item);

// Gives the root the scale of 100 that all troops have, and returns a child "Model" that is of the recipe's own size.
SceneObject& AddTroopModel(SceneObject& root, std::string_view recipe, const ModelVariant& variant);
// The shared clips, for something that never lands.
void AddFlyerAnimator(SceneObject& root);

} // namespace plink
