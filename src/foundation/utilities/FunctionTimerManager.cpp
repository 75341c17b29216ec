/*
 * StartTimer stores the clock's time under a key and EndTimer subtracts it from the present time.
 * Starting a key again overwrites its time, and ending an unknown key logs a message of its own
 * and adds no entry.
 */
#include "foundation/utilities/FunctionTimerManager.h"

#include "engine/core/Clock.h"
#include "foundation/Logging.h"
#include "foundation/text/Strings.h"

namespace plink {

void FunctionTimerManager::StartTimer(const std::string& key) {
    m_TimeDictionary[key] = Clock::UnixSeconds();
}

std::string FunctionTimerManager::EndTimer(const std::string& key) const {
    const auto start = m_TimeDictionary.find(key);
    std::string message = start == m_TimeDictionary.end() ? "Timer has not been set for " + key + "!"
                                                          : "Time taken for " + key + " took " +
                                                                Strings::ToText(Clock::UnixSeconds() - start->second);
    Logging::LogWarning(message);
    return message;
}

} // namespace plink
