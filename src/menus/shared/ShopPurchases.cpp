/*
 * Hands over bought goods and announces them. StoreBuilding first enters the building in the
 * account and only then sends the events and the feedback, so that listeners find it owned.
 * CelebratePackage credits nothing: it plays the sound, the shower and the message for an amount
 * that the caller deals with.
 */
#include "menus/shared/ShopPurchases.h"

#include "engine/render/ParticleSystem.h"
#include "foundation/GlobalEvents.h"
#include "foundation/utilities/EnumNames.h"
#include "hud/PlayerUIManager.h"
#include "hud/panels/UI_UICanvasScript.h"
#include "hud/unlocks/UnlockFeedbackManager.h"
#include "hud/widgets/UI_Button.h"
#include "presentation/sound/SoundInterface.h"

namespace plink::menus {

void StoreBuilding(const std::string& technicalName, TroopRace race, const Picture& icon) {
    Account().AddOwnedBuilding(technicalName);
    Account().AddPlacedBuilding(
        std::make_shared<BuildingCreatedData>(BuildingCreatedData{.m_TechName = technicalName}));
    GlobalEvents::SendGetBuildingAsReward(technicalName);

    UnlockFeedbackManager& feedback = *UnlockFeedbackManager::Instance();
    feedback.AddToFeedbackQueue(icon, PlayerUIManager::Instance()->m_InventoryButton->Owner());
    feedback.SetQueuedItems(1);
    ShowMessage(Localised("FEEDBACK_NEW_BUILDING"), false);

    // A building for ALL counts once for each of the three peoples, so it sends three events. One
    // for TIKO sends a single event, and a race outside the list sends none.
    for (const TroopRace people : {TroopRace::TIKO, TroopRace::VARN, TroopRace::KOGG}) {
        if (race == people || race == TroopRace::ALL)
            GlobalEvents::SendAchievementProgressEvent("COLLECT_" + NameOf(people) + "BUILDING", 1);
    }
}

void CelebratePackage(const ObjectTemplate& shower, int amount, const std::string& currencyName) {
    constexpr int kAmountPerParticle = 5;
    constexpr int kFewestParticles = 5;
    SoundInterface::Forward(&SoundMusicManager::PlayUISpawnFacility);
    // The shower is optional: if it cannot be made, the message still appears. Its size grows with
    // the package by whole-number division, so 100 gives 100 / 5 + 5 = 25 particles, and an amount
    // of 4 still gives 5.
    if (SceneObject* effect = Instantiate(shower, &UI_UICanvasScript::Instance()->Owner()))
        effect->Get<ParticleSystem>()->m_Settings.maxParticles = amount / kAmountPerParticle + kFewestParticles;
    ShowMessage(Localised("POPUP_FLOATMESSAGE_CURRENCYPURCHASED", amount, currencyName), false);
}

} // namespace plink::menus
