#pragma once

namespace plink {

class SceneObject;

// The session tracker. It belongs to the main scene, so a reload begins a new session.
void AddAnalytics(SceneObject& root);

} // namespace plink
