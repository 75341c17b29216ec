#include "economy/boosts/InstantVaziBoost.h"

#include "economy/boosts/BoostDataContainer.h"
#include "economy/income/RudarGenerationManager.h"
#include "foundation/GlobalEvents.h"

namespace plink {

void InstantVaziBoost::StartBoost(BoostDataContainer& bDC, bool manualDurationOverride) {
    // Its run ends as it begins, so only a clock that was set back finds one to resume. That must not pay again.
    if (manualDurationOverride) {
        bDC.SetState(BoostState::COOLDOWN, static_cast<float>(GetStoredCooldownLeft()));
        return;
    }
    StoreEndTimes(0);
    bDC.PlayIconFX();
    bDC.ShowAbility(true);
    RudarGenerationManager::Instance()->GenerateActiveRudar(PlinkNumber(TakeCurrentEffect(bDC)));
    bDC.SetState(BoostState::COOLDOWN, static_cast<float>(m_CooldownDuration));
    GlobalEvents::SendBoostActivated(*this);
    GlobalEvents::SendBoostEnded(*this);
    ReportUse();
}

} // namespace plink
