#pragma once

#include "engine/scene/Component.h"

namespace plink {

// The banner that announces a raid. Its animation plays the sounds, and its end starts the raid.
class UI_PirateBannerScript : public Component {
public:
    static void Build(SceneObject& root);

    void PlayExplosion();
    void PlayRareSpawnSword();
    void PlayRareSpawnZoom();
    void DestroyMe();
    void DestroyWithoutStarting();

private:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace plink
