/*
 * Takes the player from the loading scene into the main scene. OnStart notes the time, OnFrame
 * waits for the privacy popup and then starts LoadMainScene once, and OnDestroy reports the time
 * since the start. The main scene is loaded additively, so this component can live on while its
 * routine runs.
 */
#include "foundation/startup/LoadingScreen_Script.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "foundation/Logging.h"
#include "foundation/startup/LoadSceneRoutine.h"
#include "foundation/startup/SceneNames.h"
#include "foundation/time/TimeUtility.h"
#include "hud/panels/UI_MainCanvasScript.h"
#include "platform/Platform.h"
#include "platform/services/LocalNotifications.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "services/analytics/Halyard_AnalyticsInterface.h"

#include <fmt/format.h>

namespace plink {
namespace {

constexpr int kFramesPerSecond = 30;

// Null when the canvas script or its canvas is absent.
SceneObject* MainCanvas() {
    const Canvas* canvas =
        UI_MainCanvasScript::HasInstance() ? UI_MainCanvasScript::Instance()->m_ParentCanvas.Get() : nullptr;
    return canvas ? &canvas->Owner() : nullptr;
}

} // namespace

void LoadingScreen_Script::OnStart() {
    Platform::Notifications().Cancel(m_NotificationID);
    Engine::Get().SetTargetFrameRate(kFramesPerSecond);
    m_StartLoadingTimestamp = TimeUtility::GetCurrentUnixTimestamp();
}

void LoadingScreen_Script::OnFrame() {
    if (m_TransitionEventSent)
        return;
    // The handle keeps a second popup from opening over the first. If the popup goes while the
    // policy is still unread, the next frame opens another.
    if (!m_PrivacyPolicyPopup && !PlayerPreferenceInterface::Instance()->GetPrivacyPolicyRead())
        m_PrivacyPolicyPopup = Instantiate(m_PrivacyPopupTemplate, MainCanvas());
    if (m_PrivacyPolicyPopup)
        return;
    StartRoutine(LoadMainScene());
    m_TransitionEventSent = true;
}

void LoadingScreen_Script::OnDestroy() {
    // Empty if the object is destroyed before OnStart has run, and then nothing is reported.
    if (m_StartLoadingTimestamp) {
        const double seconds = TimeUtility::GetCurrentUnixTimestamp() - *m_StartLoadingTimestamp;
        Halyard_AnalyticsInterface::RecordLoadingTime(RoundToInt(seconds));
    }
}

Routine LoadingScreen_Script::LoadMainScene() {
    co_await LoadSceneRoutine(kMainSceneName, SceneLoadMode::Additive);
    Logging::Log(fmt::format("[LoadingScreen_Script] Scene is Valid {}", kMainSceneName));
}

} // namespace plink
