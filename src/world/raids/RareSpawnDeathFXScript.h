#pragma once

#include "engine/scene/Component.h"

namespace plink {

class ParticleSystem;

// On a ship's destruction effect: tells the raid when the effect has ended, and removes it.
class RareSpawnDeathFXScript : public Component {
public:
    Handle<ParticleSystem> m_ParticleSystem;

private:
    void OnFrame() override;
};

} // namespace plink
