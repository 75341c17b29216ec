#pragma once

#include "engine/ui/Slider.h"
#include "foundation/GlobalEvents.h"

namespace plink {

// Makes the slider on its object follow the loading of the main scene.
class UI_LoadingBar : public Component {
public:
    void HandleLoadingUpdates(float loadingProgress) {
        if (m_LoadingBar)
            m_LoadingBar->SetValue(loadingProgress);
    }

private:
    void OnEnable() override { GlobalEvents::OnLoadingProgressUpdated.Add(this, &UI_LoadingBar::HandleLoadingUpdates); }
    void OnDisable() override { GlobalEvents::OnLoadingProgressUpdated.RemoveAll(this); }
    void OnStart() override { m_LoadingBar = Owner().Get<Slider>(); }

    Handle<Slider> m_LoadingBar;
};

} // namespace plink
