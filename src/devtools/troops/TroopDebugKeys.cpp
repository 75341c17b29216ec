/*
 * Polls two keys each frame and passes the order on to the runtime troops that have an
 * AI_MixedPeaceWander; the others are left alone.
 */
#include "devtools/troops/TroopDebugKeys.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "world/troops/AI_MixedPeaceWander.h"
#include "world/troops/TroopDataManager.h"

namespace plink {

void TroopDebugKeys::OnFrame() {
    const bool takeOff = Input::WasKeyPressed(Key('K'));
    const bool land = Input::WasKeyPressed(Key('L'));
    if ((!takeOff && !land) || !TroopDataManager::HasInstance())
        return;
    for (const Handle<Troop_DataScript>& troop : TroopDataManager::Instance()->m_AllRuntimeTroops) {
        // With both keys pressed in one frame, take-off wins.
        if (auto* mixed = troop->Owner().Get<AI_MixedPeaceWander>())
            takeOff ? mixed->StartTakeOff() : mixed->StartLanding();
    }
}

} // namespace plink
