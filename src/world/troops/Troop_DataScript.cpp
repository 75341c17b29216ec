/*
 * Makes a troop known to the troop manager and the speech bubbles when it is created, and takes it
 * out again when it is destroyed. Both paths skip special event troops, so what one adds the other
 * removes.
 */
#include "world/troops/Troop_DataScript.h"

#include "engine/scene/Scenes.h"
#include "foundation/GlobalEvents.h"
#include "menus/inventory/UI_Inventory.h"
#include "presentation/speech/SpeechBubbleManager.h"
#include "world/troops/TroopDataManager.h"

namespace plink {

namespace {

void AnnounceChange() {
    UI_Inventory::SendTroopAmountChangedEvent();
    GlobalEvents::SendTroopDataEvent();
}

} // namespace

void Troop_DataScript::OnCreate() {
    if (m_SpecialEventTroop)
        return;
    // Either manager may be absent from a scene, so each is asked for before it is used.
    if (TroopDataManager::HasInstance())
        TroopDataManager::Instance()->AddTroopDataScript(*this);
    if (SpeechBubbleManager::HasInstance())
        SpeechBubbleManager::Instance()->AddTroop(Owner());
    // Announced last, so that whoever listens finds the troop already registered.
    AnnounceChange();
}

void Troop_DataScript::OnDestroy() {
    if (m_SpecialEventTroop)
        return;
    if (TroopDataManager::HasInstance())
        TroopDataManager::Instance()->RemoveTroopDataScript(*this);
    if (SpeechBubbleManager::HasInstance())
        SpeechBubbleManager::Instance()->RemoveTroop(Owner());
    // While the scenes are being torn down the troop still leaves the managers, but the change is
    // not announced.
    if (!Scenes::IsTearingDown())
        AnnounceChange();
}

} // namespace plink
