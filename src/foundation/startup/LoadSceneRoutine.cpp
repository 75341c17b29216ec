/*
 * Polls a scene load once a frame; the name is taken by value, since the routine may outlive the
 * caller's string.
 */
#include "foundation/startup/LoadSceneRoutine.h"

#include "foundation/GlobalEvents.h"

namespace plink {

Routine LoadSceneRoutine(std::string sceneName, SceneLoadMode mode) {
    const std::shared_ptr<const SceneLoad> load = Scenes::Load(sceneName, mode);
    while (!load->done) {
        GlobalEvents::SendLoadingProgressUpdated(load->progress);
        co_await NextFrame();
    }
}

} // namespace plink
