#pragma once

namespace plink {

class SceneObject;

// The dialogue box, the quest popup, the tap bubble and the help panels.
void RegisterTutorialTemplates();

// After everything that it steers, whose handlers of the loaded player must run before its own: the camera, the HUD,
// the menus and the edit controls.
void AddTutorial(SceneObject& root);

} // namespace plink
