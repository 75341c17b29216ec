#pragma once

#include "engine/core/Screen.h"
#include "engine/ui/Widget.h"
#include "foundation/Logging.h"

namespace plink {

class UI_CategoryBanner;

// A menu of category banners that is 1080 units high and has the screen's shape.
class UI_EventsMenu : public Component {
public:
    void ExitEventsMenu() {
        Logging::Log("[UI_EventsMenu] Exit");
        m_SelectedTroopBuildingButton = nullptr;
        Owner().Destroy();
    }

    std::vector<Handle<UI_CategoryBanner>> m_CategoryBanners;
    Handle<SceneObject> m_SelectedTroopBuildingButton;

private:
    static constexpr float kHeight = 1080.0f;

    void OnStart() override { Owner().GetWidget()->SetSize({kHeight * Screen::Size().x / Screen::Size().y, kHeight}); }
};

} // namespace plink
