#pragma once

#include "foundation/Singleton.h"

#include <string>

namespace plink {

class UserData;

// Reloads the game: the loading scene replaces the main scene and start-up runs again. This serves a change of
// language, the return from a long absence and the switch to another account. Asking twice reloads once.
class Global_TransitionManager : public Singleton<Global_TransitionManager> {
public:
    void LoadLoadingScene();
    // The next start-up restores this account from the cloud in place of the local one.
    void LoadLoadingScene(const std::string& cloudUserId, const UserData& cloudUserData);

    // The scene that the game is headed for: the main scene, until a reload starts.
    std::string GetNextSceneName() const;
    // True from the start of the main scene until its island is built, and again from the start of a reload.
    bool IsSceneLocked() const { return m_SceneLocked; }
    bool IsReloading() const { return m_Reloading; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Initialise() override { ReportDuplicate(); }
    // What waits to be shown goes over to the next scene only when the player stays the same.
    void Reload(bool samePlayer);
    void EndSceneLock() { m_SceneLocked = m_Reloading; }

    bool m_SceneLocked = true;
    bool m_Reloading = false;
};

} // namespace plink
