#pragma once

namespace plink {

class SceneObject;

// The push listener and the starter of local notifications.
void AddPush(SceneObject& root);

} // namespace plink
