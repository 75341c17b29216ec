#pragma once

namespace plink {

class Global_GameSettings;
class SceneObject;

// The loading scene's driver. It needs the preference store, and the main canvas for its popup.
void AddLoadingDriver(SceneObject& root);

// The main scene's first objects: the settings, the template registry, the input mode and the reload. Gives the
// settings, so that the subsystems can fill in their tables.
Global_GameSettings& AddFoundation(SceneObject& root);

// The main scene's last object, which announces that everything before it has started.
void AddLoadCompleter(SceneObject& root);

} // namespace plink
