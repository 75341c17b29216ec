/*
 * Registers the sphere with AIManager at the start and removes it on destruction, each only if
 * there is a manager.
 */
#include "world/troops/AI_AirRepulsor.h"

#include "world/troops/AIManager.h"

namespace plink {

void AI_AirRepulsor::OnStart() {
    if (AIManager::HasInstance())
        AIManager::Instance()->AddAirRepulsors(*this);
}

void AI_AirRepulsor::OnDestroy() {
    if (AIManager::HasInstance())
        AIManager::Instance()->RemoveAirRepulsors(*this);
}

} // namespace plink
