#pragma once

#include "foundation/Singleton.h"

namespace plink {

// The Tiko lookout at the island's rim, whose inhabitants move in during the tutorial.
class MainStructureController : public Singleton<MainStructureController> {
public:
    // Showing them comes with an effect and a sound.
    void ShowSubObjects(bool value);

    std::vector<Handle<SceneObject>> m_SubObjects;
};

} // namespace plink
