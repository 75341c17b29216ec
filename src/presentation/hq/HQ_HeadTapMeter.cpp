/*
 * Moves its owner towards a height set by the part of the tap meter above 65 percent.
 */
#include "presentation/hq/HQ_HeadTapMeter.h"

#include "economy/income/TappingManager.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace plink {

namespace {

constexpr float kLiftOffShare = 0.65f;
constexpr float kHeightsPerShare = 3.0f;

} // namespace

void HQ_HeadTapMeter::OnFrame() {
    if (!TappingManager::HasInstance())
        return;
    const TappingManager& tapping = *TappingManager::Instance();
    // At 80 percent the share is 0.15, so with m_MaxHeight 6 the target is 0.15 * 6 * 3 = 2.7.
    const float share =
        std::clamp(tapping.GetTapMeter() / tapping.m_MaxTapMeter - kLiftOffShare, 0.0f, 1.0f - kLiftOffShare);
    Owner().SetPosition(Lerp(Owner().Position(), kUp * (share * m_MaxHeight * kHeightsPerShare), Time::Delta()));
}

} // namespace plink
