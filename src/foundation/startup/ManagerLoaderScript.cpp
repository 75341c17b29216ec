/*
 * Waits for OnLoadSceneDataComplete while enabled, then unloads the loading scene if the flag asks
 * for it and the scene is loaded. The handler is removed on disable, to match the one added on
 * enable.
 */
#include "foundation/startup/ManagerLoaderScript.h"

#include "engine/scene/Scenes.h"
#include "foundation/GlobalEvents.h"
#include "foundation/startup/SceneNames.h"

namespace plink {

void ManagerLoaderScript::OnEnable() {
    GlobalEvents::OnLoadSceneDataComplete.Add(this, &ManagerLoaderScript::UnloadLoadScene);
}

void ManagerLoaderScript::OnDisable() {
    GlobalEvents::OnLoadSceneDataComplete.Remove(this, &ManagerLoaderScript::UnloadLoadScene);
}

void ManagerLoaderScript::UnloadLoadScene() {
    if (m_UnloadLoadingScreen && Scenes::IsLoaded(kLoadingSceneName))
        Scenes::Unload(kLoadingSceneName);
}

} // namespace plink
