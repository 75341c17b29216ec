#pragma once

#include <atomic>
#include <chrono>

namespace plink {

// When a request must give up: at its time-out, which counts from when it was made, or when the game has quit and
// waits no longer.
class Deadline {
public:
    Deadline(double seconds, const std::atomic<bool>& abandoned)
        : m_End(std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<long>(seconds * 1000.0))),
          m_Abandoned(&abandoned) {}

    long MillisecondsLeft() const {
        return std::chrono::ceil<std::chrono::milliseconds>(m_End - std::chrono::steady_clock::now()).count();
    }
    bool HasPassed() const { return *m_Abandoned || MillisecondsLeft() <= 0; }

private:
    std::chrono::steady_clock::time_point m_End;
    const std::atomic<bool>* m_Abandoned;
};

} // namespace plink
