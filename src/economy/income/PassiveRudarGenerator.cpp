/*
 * Keeps one facility's passive rate and lists the generator with RudarGenerationManager while it
 * is enabled. Enabling does not work out a rate: UpdatePassiveRate does, when called directly or
 * after a prestige change. Its event then makes the manager add up the stored rates again.
 */
#include "economy/income/PassiveRudarGenerator.h"

#include "economy/Neighbours.h"
#include "economy/facilities/FacilityData.h"
#include "economy/income/PassiveVaziHelper.h"
#include "economy/income/RudarGenerationManager.h"
#include "foundation/GlobalEvents.h"

namespace plink {

void PassiveRudarGenerator::OnEnable() {
    RudarGenerationManager::AddPassiveVaziGenerator(*this);
    GlobalEvents::OnPrestigeDataSet.Add(this, &PassiveRudarGenerator::UpdatePassiveRate);
    GlobalEvents::OnPrestigeAbilityUpgraded.Add(this, &PassiveRudarGenerator::UpdatePassiveRate);
}

void PassiveRudarGenerator::OnDisable() {
    RudarGenerationManager::RemovePassiveVaziGenerator(*this);
    GlobalEvents::OnPrestigeDataSet.RemoveAll(this);
    GlobalEvents::OnPrestigeAbilityUpgraded.RemoveAll(this);
}

void PassiveRudarGenerator::UpdatePassiveRate() {
    // Without a facility the old rate stays and no event is raised.
    if (!m_RefData)
        return;
    // A facility that has no save yet counts as level 0.
    const FacilitySaveData* saved = economy::Account().m_UserData.GetFacilitySaveData(m_RefData->m_FacilityName);
    m_LastUpdatedPassiveRate = PassiveVaziHelper::GetPassiveVaziRate(*m_RefData, saved ? saved->m_FacilityLevel : 0);
    GlobalEvents::SendFacilityPassiveRateUpdate();
}

} // namespace plink
