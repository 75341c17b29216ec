/*
 * Fires from OnStart without a delay, otherwise from OnFrame once the summed frame times exceed
 * it.
 */
#include "foundation/utilities/RunEvent.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Logging.h"
#include "foundation/text/Strings.h"

namespace plink {

void RunEvent::OnStart() {
    if (!m_UseDelay)
        Fire("Run Event ");
}

void RunEvent::OnFrame() {
    if (!m_UseDelay)
        return;
    // Tested before this frame's time is added, so even a delay of 0 waits for a later frame.
    if (m_TimeElapsed > m_TimeDelay) {
        Fire("Run Event Update ");
        m_UseDelay = false;
    }
    m_TimeElapsed += Time::Delta();
}

void RunEvent::Fire(const char* logPrefix) {
    Logging::Log(logPrefix + Owner().Name() + ": " + Strings::ToText(Time::Delta()));
    m_RunEvent.Raise();
    SetEnabled(false);
}

} // namespace plink
