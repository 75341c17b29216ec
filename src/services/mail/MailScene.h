#pragma once

namespace plink {

class SceneObject;

// The inbox, on an object of its own, since a reload destroys that.
void AddMail(SceneObject& root);

} // namespace plink
