#pragma once

#include "engine/ui/Widget.h"

namespace plink {

// A bare player-information panel. The statistics screen has taken its place, and nothing opens it.
class UI_PlayerInfo : public Component {
public:
    // Centres it, at full size.
    void Initialise() {
        Owner().GetWidget()->SetAnchoredPosition({0.0f, 0.0f});
        Owner().SetLocalScale(1.0f);
    }
    void ClosePlayerInfoOptions() {
        m_SelectedTroopBuildingButton = nullptr;
        Owner().Destroy();
    }

    Handle<SceneObject> m_SelectedTroopBuildingButton;
};

} // namespace plink
