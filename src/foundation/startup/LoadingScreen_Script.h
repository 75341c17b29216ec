#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"

#include <optional>

namespace plink {

// Drives the loading scene: holds the game back until the privacy policy has been accepted, then loads the main scene
// beside its own. When it goes, it reports how long the player has waited.
class LoadingScreen_Script : public Component {
public:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    // The popup stores the acceptance and destroys itself.
    ObjectTemplate m_PrivacyPopupTemplate;
    // The Rudar-ready notification, which is needless now that the player is here.
    int m_NotificationID = 1;

private:
    Routine LoadMainScene();

    bool m_TransitionEventSent = false;
    std::optional<double> m_StartLoadingTimestamp;
    Handle<SceneObject> m_PrivacyPolicyPopup;
};

} // namespace plink
