#pragma once

#include "engine/scene/Component.h"

#include <string_view>

namespace plink {

class Button;

// The development build's menu, which F2 opens in any scene. It leads to the cheats (also F3), to each tool scene and
// back to the game, and switches the island's gizmos.
class Launcher : public Component {
public:
    static void Build(SceneObject& root);

private:
    void OnFrame() override;

    void ToggleMenu();
    void ToggleCheats();
    void OpenScene(std::string_view name);

    Handle<SceneObject> m_Menu;
    Handle<Button> m_CheatsButton;
    Handle<SceneObject> m_Cheats;
};

} // namespace plink
