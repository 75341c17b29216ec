#include "economy/boosts/AutoTapBoost.h"

#include "economy/boosts/BoostDataContainer.h"
#include "economy/income/RudarGenerationManager.h"

#include <algorithm>

namespace plink {

void AutoTapBoost::StartBoost(BoostDataContainer& bDC, bool manualDurationOverride) {
    const int tapsPerSecond = TakeCurrentEffect(bDC);
    m_TapDelay = tapsPerSecond > 0 ? 1.0f / static_cast<float>(tapsPerSecond) : 0.0f;
    m_AccumulatedUnprocessedTapTime = 0.0f;
    BeginRun(bDC, manualDurationOverride);
}

void AutoTapBoost::UpdateRun(BoostDataContainer& /*bDC*/, float runSeconds) {
    const float carried = m_AccumulatedUnprocessedTapTime;
    m_AccumulatedUnprocessedTapTime += runSeconds;
    if (m_TapDelay <= 0.0f || m_AccumulatedUnprocessedTapTime <= m_TapDelay)
        return;
    const int taps = static_cast<int>(m_AccumulatedUnprocessedTapTime / m_TapDelay);
    m_AccumulatedUnprocessedTapTime -= static_cast<float>(taps) * m_TapDelay;
    // The taps fall at even steps through the frame's seconds. Those after the rate boost's end, or before its start,
    // pay the plain rate, which matters when a frame that stalled covers either.
    RudarGenerationManager& income = *RudarGenerationManager::Instance();
    const float raisedSeconds = income.GetRaisedRateSecondsThisFrame();
    const int raisedTaps =
        raisedSeconds >= runSeconds ? taps : std::min(taps, static_cast<int>((carried + raisedSeconds) / m_TapDelay));
    income.GenerateActiveRudar(taps, raisedTaps);
}

} // namespace plink
