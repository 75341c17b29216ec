#pragma once

#include "foundation/Singleton.h"

#include <string>

namespace plink {

class UserData;

// Reloads the game: the loading scene replaces the main scene and start-up runs again. This serves a change of
// language, the return from a long absence and the switch to another account.
class Global_TransitionManager : public Singleton<Global_TransitionManager> {
public:
    void LoadLoadingScene();
    // The next start-up restores this account from the cloud in place of the local one.
    void LoadLoadingScene(const std::string& cloudUserId, const UserData& cloudUserData);

    // The scene that the game is headed for: the main scene, until a reload starts.
    std::string GetNextSceneName() const;
    // From the start of a reload until the next island is built.
    bool IsReloading() const { return m_Reloading; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Initialise() override { ReportDuplicate(); }
    void EndSceneLock();
    void DestroyManagers();
    void StartReload();

    bool m_Reloading = false;
};

} // namespace plink
