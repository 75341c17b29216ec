#pragma once

#include "engine/core/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Widget.h"
#include "foundation/Logging.h"

namespace plink {

class UI_Button;

// The frame of a tavern's menu, which has the screen's shape and removes itself when it is left.
class UI_TavernMenu : public Component {
public:
    void ExitTavern() {
        Logging::Log("[UI_TavernMenu] ExitTavern");
        m_SelectedTroopBuildingButton = nullptr;
        Owner().Destroy();
    }

    void OnStart() override { Owner().GetWidget()->SetSize(Screen::Size() * (kHeight / Screen::Size().y)); }

    std::vector<Handle<SceneObject>> m_Children;
    Handle<SceneObject> m_SelectedTroopBuildingButton;
    float m_ButtonPlacementOffsetX = 450.0f;
    float m_ButtonPlacementOffsetY = 0.0f;
    Handle<UI_Button> m_BackButton;

private:
    static constexpr float kHeight = 1080.0f;
};

} // namespace plink
