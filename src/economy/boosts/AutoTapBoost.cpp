#include "economy/boosts/AutoTapBoost.h"

#include "economy/boosts/BoostDataContainer.h"
#include "economy/income/RudarGenerationManager.h"
#include "engine/core/Time.h"

namespace plink {

void AutoTapBoost::StartBoost(BoostDataContainer& bDC, bool manualDurationOverride) {
    const int tapsPerSecond = TakeCurrentEffect(bDC);
    m_TapDelay = tapsPerSecond > 0 ? 1.0f / static_cast<float>(tapsPerSecond) : 0.0f;
    m_AccumulatedUnprocessedTapTime = 0.0f;
    BeginRun(bDC, manualDurationOverride);
}

void AutoTapBoost::UpdateRun(BoostDataContainer& /*bDC*/) {
    m_AccumulatedUnprocessedTapTime += Time::ClockDelta();
    if (m_TapDelay <= 0.0f || m_AccumulatedUnprocessedTapTime <= m_TapDelay)
        return;
    const int taps = static_cast<int>(m_AccumulatedUnprocessedTapTime / m_TapDelay);
    m_AccumulatedUnprocessedTapTime -= static_cast<float>(taps) * m_TapDelay;
    RudarGenerationManager::Instance()->GenerateActiveRudar(PlinkNumber(taps));
}

} // namespace plink
