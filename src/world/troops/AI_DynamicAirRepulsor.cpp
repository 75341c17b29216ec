/*
 * Registers the ship's sphere with AIManager's dynamic repulsors at the start and removes it on
 * destruction, each only if there is a manager.
 */
#include "world/troops/AI_DynamicAirRepulsor.h"

#include "world/troops/AIManager.h"

namespace plink {

void AI_DynamicAirRepulsor::OnStart() {
    if (AIManager::HasInstance())
        AIManager::Instance()->AddToDynamicAirRepulsors(*this);
}

void AI_DynamicAirRepulsor::OnDestroy() {
    if (AIManager::HasInstance())
        AIManager::Instance()->RemoveFromDynamicAirRepulsors(*this);
}

} // namespace plink
