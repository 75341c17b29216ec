#pragma once

namespace plink {

class SceneObject;

// The loading scene's driver. It needs the preference store, and the main canvas for its popup.
void AddLoadingDriver(SceneObject& root);

// The main scene's first objects: the settings, the template registry, the input mode and the reload. The economy
// adds its own tables to the settings.
void AddFoundation(SceneObject& root);

// The main scene's last object, which announces that everything before it has started.
void AddLoadCompleter(SceneObject& root);

} // namespace plink
