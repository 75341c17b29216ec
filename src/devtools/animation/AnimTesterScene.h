#pragma once

namespace plink {

class SceneObject;

// Every troop, building and tower in its plainest form, one at a time and in that order.
void BuildSingularAnimTesterScene(SceneObject& root);
// A few of each together.
void BuildMultiplesAnimTesterScene(SceneObject& root);

} // namespace plink
