#pragma once

#include <algorithm>

namespace plink {

// The wait before the next try of a request that keeps failing: the first wait after one failure, doubled with each
// further failure up to the cap, and the first again after a success. A cloud that refuses is thus asked less and
// less often, and a cloud that has come back is used at once.
class BackOff {
public:
    constexpr BackOff(float firstSeconds, float capSeconds) : m_First(firstSeconds), m_Cap(capSeconds) {}

    // Counts a failure and gives the wait before the next try.
    float Fail() {
        ++m_Failures;
        return Wait();
    }
    void Succeed() { m_Failures = 0; }

    // The first wait while nothing has failed.
    float Wait() const {
        float wait = m_First;
        for (int failure = 1; failure < m_Failures && wait < m_Cap; ++failure)
            wait *= 2.0f;
        return std::min(wait, m_Cap);
    }
    int Failures() const { return m_Failures; }

private:
    float m_First;
    float m_Cap;
    int m_Failures = 0;
};

} // namespace plink
