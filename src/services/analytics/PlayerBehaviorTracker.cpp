/*
 * Reduces focus, pause and quit to one active flag and sends a session event only when it changes.
 */
#include "services/analytics/PlayerBehaviorTracker.h"

#include "services/analytics/Halyard_AnalyticsInterface.h"

namespace plink {

void PlayerBehaviorTracker::OnLeaveApplication(bool active) {
    // Focus and pause both report the same change.
    if (active == m_IsAppActive)
        return;
    // It starts false, so leaving before any activation sends nothing.
    m_IsAppActive = active;
    if (!active)
        Halyard_AnalyticsInterface::InterruptGame();
    else if (std::exchange(m_StartedGame, true))
        Halyard_AnalyticsInterface::ReturnToGame();
    else
        Halyard_AnalyticsInterface::StartGame();
}

} // namespace plink
