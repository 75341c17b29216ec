#pragma once

namespace plink {

class SceneObject;

// The advertisement manager and the budget of advertisements for Gems. The boost-reset button comes with the boost
// buttons, in AddHQMenu.
void AddAds(SceneObject& root);

} // namespace plink
