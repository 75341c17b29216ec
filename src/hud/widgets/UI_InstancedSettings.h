#pragma once

#include "engine/render/Picture.h"
#include "foundation/Singleton.h"

namespace plink {

// Interface settings that survive scene loads. A later copy removes itself.
class UI_InstancedSettings : public Singleton<UI_InstancedSettings> {
public:
    Picture m_HealthBarTexture;

private:
    void Initialise() override { KeepFirstPersistent(); }
};

} // namespace plink
