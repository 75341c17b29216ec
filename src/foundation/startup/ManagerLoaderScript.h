#pragma once

#include "engine/scene/Component.h"

namespace plink {

// Takes the loading scene away once the island has been built behind it.
class ManagerLoaderScript : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    bool m_UnloadLoadingScreen = false;

private:
    void UnloadLoadScene();
};

} // namespace plink
