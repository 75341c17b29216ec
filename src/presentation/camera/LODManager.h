#pragma once

#include "foundation/Singleton.h"

namespace plink {

class LODController;

// Tests the level-of-detail controllers against the main camera in turn, a few in each frame.
class LODManager : public Singleton<LODManager> {
public:
    void RegisterLODController(LODController& lodc) { m_ActiveControllers.push_back(&lodc); }
    void UnregisterLODController(LODController& lodc) { std::erase(m_ActiveControllers, &lodc); }

    void OnFrame() override;

private:
    // Each leaves the list when it is disabled.
    std::vector<LODController*> m_ActiveControllers;
    std::size_t m_UpdateCounter = 0;
};

} // namespace plink
