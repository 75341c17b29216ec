#pragma once

#include "foundation/Singleton.h"

#include <map>
#include <string>

namespace plink {

// Named stopwatches for the development log.
class FunctionTimerManager : public Singleton<FunctionTimerManager> {
public:
    void StartTimer(const std::string& key);
    // Logs the time since the key was started and returns that message. The stopwatch runs on.
    std::string EndTimer(const std::string& key) const;

private:
    // The Unix seconds of each start.
    std::map<std::string, double> m_TimeDictionary;
};

} // namespace plink
