/*
 * Wraps the normal game in developer tools. The log opens before anything is registered or loaded,
 * and StartGame comes last, when the tools already exist.
 */
#include "app/development/Development.h"

#include "app/GameScenes.h"
#include "app/development/Launcher.h"
#include "app/development/ToolScenes.h"
#include "devtools/cheats/DebugProbes.h"
#include "devtools/overlays/OverlayLayer.h"
#include "devtools/stage/DevelopmentLog.h"
#include "devtools/stage/ToolWidgets.h"
#include "devtools/troops/TroopDebugKeys.h"
#include "engine/scene/Scenes.h"

namespace plink {
namespace {

// What is there in every scene.
void BuildDeveloperTools(SceneObject& root) {
    root.Add<DebugToolsManager>();
    root.Add<TroopDebugKeys>();
    kit::Spot(kit::AddCanvas(root, "Overlays", kOverlayOrder), "Layer").Add<OverlayLayer>();
    Launcher::Build(root.AddChild("Launcher"));
}

} // namespace

void StartDevelopment() {
    DevelopmentLog::Open();
    for (const ToolScene& tool : ToolScenes())
        Scenes::Register(tool.name, {tool.build});
    // Persistent, because the game and the launcher load scenes with SceneLoadMode::Single, which
    // replaces what was loaded before.
    Instantiate("DeveloperTools", BuildDeveloperTools).MakePersistent();
    StartGame();
}

} // namespace plink
