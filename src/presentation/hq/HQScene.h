#pragma once

namespace plink {

class SceneObject;

// Adds the HQ's pedestal and head, and hands the head's animators and coins to the economy, which must be there.
void AddHQHead(SceneObject& root);

} // namespace plink
