/*
 * Small debugging components that answer a click or watch an object's position from frame to
 * frame.
 */
#include "devtools/cheats/DebugProbes.h"

#include "foundation/Logging.h"
#include "player_data/account/UserAccountManager.h"

namespace plink {

void DebugGenerateRecoveryBtn::OnPointerClick(const PointerEvent&) {
    m_InputField->SetText("");
    m_UserIDText->SetText(UserAccountManager::Instance()->GetUID());
}

void DebugRecoverAccountBtn::OnPointerClick(const PointerEvent&) {
    Logging::Log("Recover Account");
}

void DebugTrackTransformChange::OnFrame() {
    // The exchange stores the new position and returns the old one, so one comparison both tests
    // and updates.
    if (std::exchange(m_CurrentPos, Owner().Position()) != Owner().Position())
        Logging::Log("DebugTrackTransformChange: Position Changed");
}

} // namespace plink
