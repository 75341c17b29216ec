/*
 * Replaces the running game with the loading scene, once a fixed list of managers has been
 * destroyed. Both public entry points end in Reload, which raises the reloading and locked flags
 * and starts the load; the one for another account first stores that account and takes the panels
 * down. The lock is also on from the beginning and falls when OnLoadSceneDataComplete arrives
 * outside a reload.
 */
#include "foundation/startup/Global_TransitionManager.h"

#include "economy/achievements/AchievementsDataManager.h"
#include "economy/calendar/CalendarDataManager.h"
#include "engine/scene/SceneObject.h"
#include "foundation/GlobalEvents.h"
#include "foundation/startup/LoadSceneRoutine.h"
#include "foundation/startup/SceneNames.h"
#include "hud/panels/PopupQueue.h"
#include "hud/panels/UI_Panel.h"
#include "player_data/account/RecoverUserData.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/cloud/Connection.h"
#include "services/mail/MailManager.h"
#include "world/buildings/BuildingDataManager.h"

namespace plink {
namespace {

// The fold goes from left to right and skips a manager without an instance, so a reload can start
// before all of them exist.
template <class... Managers>
void DestroyThosePresent() {
    ((Managers::HasInstance() ? Managers::Instance()->Owner().Destroy() : void()), ...);
}

} // namespace

void Global_TransitionManager::OnEnable() {
    RegisterInstance();
    // EndSceneLock copies m_Reloading, so a load that completes during a reload leaves the lock
    // on.
    GlobalEvents::OnLoadSceneDataComplete.Add(this, &Global_TransitionManager::EndSceneLock);
}

void Global_TransitionManager::OnDisable() {
    GlobalEvents::OnLoadSceneDataComplete.Remove(this, &Global_TransitionManager::EndSceneLock);
}

void Global_TransitionManager::LoadLoadingScene() {
    Reload(true);
}

void Global_TransitionManager::Reload(bool samePlayer) {
    // Told also when a reload has begun already: one into another account drops what waits however it began.
    PopupQueue::HandleReload(samePlayer);
    if (m_Reloading)
        return;
    // Raised before the managers go, so that a further call from here on stops at the check above.
    m_Reloading = m_SceneLocked = true;
    DestroyThosePresent<CalendarDataManager, MailManager, AchievementsDataManager, BuildingDataManager, Connection,
                        UserAccountManager>();
    StartRoutine(LoadSceneRoutine(kLoadingSceneName, SceneLoadMode::Single));
}

void Global_TransitionManager::LoadLoadingScene(const std::string& cloudUserId, const UserData& cloudUserData) {
    // Handed over first, since the arguments may belong to one of the panels.
    RecoverUserData::Set(cloudUserId, cloudUserData, true);
    if (UI_Panel::HasInstance())
        UI_Panel::Instance()->DestroyAllPanel();
    Reload(false);
}

std::string Global_TransitionManager::GetNextSceneName() const {
    return m_Reloading ? kLoadingSceneName : kMainSceneName;
}

} // namespace plink
