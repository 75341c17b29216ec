/*
 * Halts a walking troop when it is tapped and sets how long it stands before RoadWalker moves it
 * on.
 */
#include "world/troops/AI_GroundPeaceWander.h"

namespace plink {

void AI_GroundPeaceWander::StopForTap(bool isFirstTap) {
    Halt();
    Animate("TriggerIdle", true);
    // With 12 seconds left, a further tap gives 17; with 18 left it gives 20, the maximum, and not
    // 23.
    m_StateDurationRemaining = isFirstTap
                                   ? m_InteractIdleDuration
                                   : std::min(m_StateDurationRemaining + m_IdleAddedPerTap, m_MaxInteractIdleDuration);
}

} // namespace plink
