#pragma once

#include "engine/scene/Component.h"
#include "foundation/GlobalEvents.h"
#include "foundation/startup/SceneNames.h"

namespace plink {

// Announces that the main scene has started. It comes last in that scene.
class MainSceneLoadCompleter : public Component {
public:
    void OnStart() override { GlobalEvents::SendLoadedSpecificSceneEvent(kMainSceneName); }
};

} // namespace plink
