#pragma once

#include "foundation/Singleton.h"

namespace plink {

// Lists what stands in an editor scene.
class EditorObjectManager : public Singleton<EditorObjectManager> {
public:
    Handle<SceneObject> m_BaseTileHighlight;
    std::vector<Handle<SceneObject>> TroopsInScene;
    std::vector<Handle<SceneObject>> BuildingsInScene;
};

} // namespace plink
