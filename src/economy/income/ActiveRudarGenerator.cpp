/*
 * Lists the component with RudarGenerationManager while it is enabled; the manager reads its rate
 * at each recalculation.
 */
#include "economy/income/ActiveRudarGenerator.h"

#include "economy/income/RudarGenerationManager.h"

namespace plink {

void ActiveRudarGenerator::OnEnable() {
    RudarGenerationManager::AddActiveRudarGenerator(*this);
}

void ActiveRudarGenerator::OnDisable() {
    RudarGenerationManager::RemoveActiveRudarGenerator(*this);
}

} // namespace plink
