#pragma once

namespace plink {

class SceneObject;

// The inventory screen.
void RegisterItemMenuTemplates();

// The buildings and troops tabs of the bottom menu, and their filter panel. The HUD must be below the root already.
void AddItemMenus(SceneObject& root);

} // namespace plink
