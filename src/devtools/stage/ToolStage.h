#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Templates.h"

// The parts from which the tool scenes are built. Those scenes have none of the game's managers.
namespace plink {

class Camera;
class Widget;

// Looks at the target and listens from where it stands.
Camera& AddStageCamera(SceneObject& root, Vec3 position, Vec3 target);
// A field of grass tiles to stand on.
void AddStageFloor(SceneObject& root, int rings);

// A card at the top of the screen. Returns its column, for more lines.
Widget& AddStageHeading(SceneObject& root, std::string_view title, std::string_view help);
// The log, up to that share of the screen's height. Add it before the tool, so that it misses nothing.
void AddStageLog(SceneObject& root, float heightShare);

// The game's template as an exhibit: it neither wanders, speaks nor answers touches.
ObjectTemplate Exhibit(ObjectTemplate original);
// The same for a troop or a building, by its id.
ObjectTemplate ExhibitOfItem(std::string_view id);

} // namespace plink
